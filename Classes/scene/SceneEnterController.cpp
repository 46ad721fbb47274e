/*
 * Sends the player from screen to screen by way of the loading scene. The enter methods for the
 * cover, the map and the activities close open popups and pass a builder for their target to
 * transitionScene, directly or through transitionSceneWithCrossPromoAds; the activity ones also
 * raise the rate-us count. transitionScene stores the builder in SceneController and shows the
 * loading scene, so the target is not built until loading ends. The dialog methods put a question
 * in front and enter only from the popup's callback.
 */
#include "scene/SceneEnterController.h"

#include <utility>

#include "component/helper/GameData.h"
#include "engine/core/Log.h"
#include "engine/draw/TransitionFade.h"
#include "engine/scene/Director.h"
#include "framework/LoadingLayer.h"
#include "framework/PopDialog.h"
#include "scene/BagScene.h"
#include "scene/CardScene.h"
#include "dressup/DressUpScene.h"
#include "scene/HomeScene.h"
#include "scene/LoadingScene.h"
#include "scene/MapScene.h"
#include "dressup/PhotoScene.h"
#include "tailor/TailorScene.h"

namespace {

constexpr const char* kConfirmLayout = "popup.csb";

// The target scene, built when the loading scene moves on, faded in through black.
template <engine::Scene* (*Build)()>
engine::Scene* fadeInto() {
    // Build is a template argument, so fadeInto<&HomeScene::scene> is a plain function that fits
    // SceneFactory without capturing anything. A null target is passed on as null, and
    // SceneController then pops the loading scene or falls back to the town map.
    engine::Scene* target = Build();
    return target != nullptr ? engine::TransitionFade::create(SceneEnterController::kTargetFade, target)
                             : nullptr;
}

} // namespace

// Runs before the loading scene is built, so an entry that transitionScene then drops has still
// been counted.
void SceneEnterController::countRateUs() {
    GameData* data = GameData::getInstance();
    data->setRateUsTime(data->getRateUsTime() + 1);
}

void SceneEnterController::transitionScene(SceneController::SceneFactory factory, int /*unused*/,
                                           bool withAds) {
    PopDialog::clearDialog();
    LoadingScene* scene = LoadingScene::create();
    LoadingLayer* layer = LoadingLayer::create();
    // Nothing has reached the controller yet, so on this return its stored factory and flags stay
    // as they were.
    if (scene == nullptr || layer == nullptr) {
        ENGINE_LOG_WARN("SceneEnterController", "cannot build the loading scene: the change is dropped");
        return;
    }
    scene->addLoadingLayer(layer);
    SceneController* controller = SceneController::getInstance();
    // Stored before the change starts, so the periodic check finds the target whenever it decides
    // to move on.
    controller->setNextScene(std::move(factory));
    controller->replaceScene(engine::TransitionFade::create(kLoadingFade, scene));
    // Has to follow replaceScene, which clears adShown_ and adClosed_: an ad reporting its state
    // earlier would have that report wiped.
    if (withAds) layer->showAd(ADS_TYPE_INTERSTITIAL);
}

void SceneEnterController::transitionSceneWithCrossPromoAds(SceneController::SceneFactory factory, int unused,
                                                            bool withAds) {
    transitionScene(std::move(factory), unused, withAds);
}

void SceneEnterController::enterHomeSceneWithCrossPromo() {
    PopDialog::clearDialog();
    transitionSceneWithCrossPromoAds(fadeInto<&HomeScene::scene>, 0, true);
}

// Without an ad the change still waits for adClosed_, which replaceScene has just cleared: either
// setAdClose sets it or the maximum loading time does.
void SceneEnterController::enterHomeScene() {
    PopDialog::clearDialog();
    transitionScene(fadeInto<&HomeScene::scene>, 0, false);
}

// The popup's callback keeps a raw `this`, so the controller has to outlive the popup. Confirming
// takes the route with an ad, unlike dialogEnterMapScene, whose callback enters the map without
// one.
void SceneEnterController::dialogEnterHomeScene(engine::Node* anchor) {
    PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title2",
        [this] { enterHomeSceneWithCrossPromo(); }, anchor, nullptr, kConfirmLayout);
}

void SceneEnterController::enterMapScene() {
    PopDialog::clearDialog();
    transitionScene(fadeInto<&MapScene::scene>, 0, false);
}

void SceneEnterController::enterMapSceneWithAds() {
    PopDialog::clearDialog();
    transitionSceneWithCrossPromoAds(fadeInto<&MapScene::scene>, 0, true);
}

void SceneEnterController::dialogEnterMapScene(engine::Node* anchor) {
    PopDialog::showInNode(
        engine::Director::getInstance()->getRunningScene(), "title1", [this] { enterMapScene(); }, anchor,
        nullptr, kConfirmLayout);
}

// This and the four entries below differ only in their target: each adds one to the rate-us count
// and asks for an interstitial over the loading scene.
void SceneEnterController::enterTailorSceneWithCross() {
    PopDialog::clearDialog();
    countRateUs();
    transitionSceneWithCrossPromoAds(fadeInto<&TailorScene::scene>, 0, true);
}

void SceneEnterController::enterBagSceneWithCross() {
    PopDialog::clearDialog();
    countRateUs();
    transitionSceneWithCrossPromoAds(fadeInto<&BagScene::scene>, 0, true);
}

void SceneEnterController::enterDressSceneWithCross() {
    PopDialog::clearDialog();
    countRateUs();
    transitionSceneWithCrossPromoAds(fadeInto<&DressUpScene::scene>, 0, true);
}

void SceneEnterController::enterCardSceneWithCross() {
    PopDialog::clearDialog();
    countRateUs();
    transitionSceneWithCrossPromoAds(fadeInto<&CardScene::scene>, 0, true);
}

void SceneEnterController::enterPhotoSceneWithCross() {
    PopDialog::clearDialog();
    countRateUs();
    transitionSceneWithCrossPromoAds(fadeInto<&PhotoScene::scene>, 0, true);
}

// From here on come the same five targets without an ad; they raise the rate-us count just as the
// entries above do, so an activity is counted by either route.
void SceneEnterController::enterTailorScene() {
    PopDialog::clearDialog();
    countRateUs();
    transitionScene(fadeInto<&TailorScene::scene>, 0, false);
}

void SceneEnterController::enterBagScene() {
    PopDialog::clearDialog();
    countRateUs();
    transitionScene(fadeInto<&BagScene::scene>, 0, false);
}

void SceneEnterController::enterDressScene() {
    PopDialog::clearDialog();
    countRateUs();
    transitionScene(fadeInto<&DressUpScene::scene>, 0, false);
}

void SceneEnterController::enterCardScene() {
    PopDialog::clearDialog();
    countRateUs();
    transitionScene(fadeInto<&CardScene::scene>, 0, false);
}

void SceneEnterController::enterPhotoScene() {
    PopDialog::clearDialog();
    countRateUs();
    transitionScene(fadeInto<&PhotoScene::scene>, 0, false);
}

void SceneEnterController::enterGuideScene() {}
