#pragma once

#include "framework/SingleTon.h"
#include "scene/SceneController.h"

namespace engine {
class Node;
}

/// The named scene changes of the game. Each closes an open popup first, counts the rate-us counter up
/// when the target is one of the five activities, and changes through the loading scene (with or without
/// an interstitial) to the target's scene, faded in over 1.0 s. The "dialog" variants first ask through a
/// confirm popup and change only when the player agrees.
class SceneEnterController : public SingleTon<SceneEnterController> {
public:
    static constexpr float kTargetFade = 1.0f;
    static constexpr float kLoadingFade = 1.0f;

    void enterHomeSceneWithCrossPromo();
    void enterHomeScene();
    /// The "title2" popup on the running scene; yes changes to the cover with an interstitial.
    void dialogEnterHomeScene(engine::Node* anchor);
    void enterMapScene();
    void enterMapSceneWithAds();
    /// The "title1" popup on the running scene; yes changes to the town map without an ad.
    void dialogEnterMapScene(engine::Node* anchor);

    void enterTailorSceneWithCross();
    void enterBagSceneWithCross();
    void enterDressSceneWithCross();
    void enterCardSceneWithCross();
    void enterPhotoSceneWithCross();
    void enterTailorScene();
    void enterBagScene();
    void enterDressScene();
    void enterCardScene();
    void enterPhotoScene();
    /// Does nothing: the game has no guide scene.
    void enterGuideScene();

    /// One change: closes the popup, puts a LoadingLayer into a new LoadingScene, stores `factory` and fades
    /// into the loading scene over 1.0 s; with `withAds` the layer shows an interstitial there. `unused`
    /// has no effect.
    void transitionScene(SceneController::SceneFactory factory, int unused, bool withAds);
    /// The same as transitionScene.
    void transitionSceneWithCrossPromoAds(SceneController::SceneFactory factory, int unused, bool withAds);

private:
    void countRateUs();
};
