/*
 * Carries a scene change through the loading scene with a repeating check. pushScene or
 * replaceScene clears the progress flags, notes the start time and schedules timeCheckSchedule;
 * each tick updates the flags from the clock and calls checkGotoNext, which hands over to
 * gotoNextScene once all three conditions hold. The resource and ad flags are also set through the
 * header's setters, so a tick combines what other code reports with the elapsed time. The next
 * scene's factory has to be stored before the loading scene ends, because it is called only then.
 */
#include "scene/SceneController.h"

#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/draw/TransitionFade.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "scene/LoadingScene.h"
#include "scene/MapScene.h"

namespace {

constexpr const char* kTag = "SceneController";
constexpr float kLoadingFade = 0.5f;
constexpr float kMapFade = 1.0f;

} // namespace

SceneController* SceneController::getInstance() {
    static SceneController* instance = new SceneController();
    return instance;
}

SceneController::~SceneController() {
    // The scheduled check keeps a raw pointer to the controller, so it must not outlive it.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

engine::Scene* SceneController::getLoadingScene(engine::Layer* layer) {
    LoadingScene* scene = LoadingScene::create();
    if (scene != nullptr) scene->addLoadingLayer(layer);
    return scene;
}

void SceneController::pushLoaing(engine::Layer* layer) {
    engine::Scene* scene = getLoadingScene(layer);
    if (scene == nullptr) return;
    pushScene(engine::TransitionFade::create(kLoadingFade, scene, engine::Color3B::WHITE));
}

void SceneController::replaceLoaing(engine::Layer* layer) {
    engine::Scene* scene = getLoadingScene(layer);
    if (scene == nullptr) return;
    replaceScene(engine::TransitionFade::create(kLoadingFade, scene, engine::Color3B::WHITE));
}

namespace {

// Shared by both ways of starting a change.
void restartCheck(SceneController* controller) {
    engine::Director::getInstance()->getScheduler()->schedule(
        [controller](float dt) { controller->timeCheckSchedule(dt); }, controller,
        SceneController::kCheckInterval, false, SceneController::kCheckKey);
}

} // namespace

// A refused push returns before any flag is touched, so a change already under way keeps its
// progress and start time.
void SceneController::pushScene(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    if (director->isInTransition() || dynamic_cast<LoadingScene*>(director->getRunningScene()) != nullptr)
        return;
    if (scene == nullptr) {
        ENGINE_LOG_WARN(kTag, "pushScene: no scene to push");
        return;
    }
    // resLoaded_ is not cleared here: resLoading does that, so a load reported complete before
    // this call still counts.
    minReached_ = false;
    adShown_ = false;
    adClosed_ = false;
    director->pushScene(scene);
    startTime_ = engine::Clock::current().wallTime();
    restartCheck(this);
    done_ = false;
}

// Has no transition guard, unlike pushScene: a call in the middle of a change starts the flags and
// the clock again.
void SceneController::replaceScene(engine::Scene* scene) {
    if (scene == nullptr) {
        ENGINE_LOG_WARN(kTag, "replaceScene: no scene to show");
        return;
    }
    minReached_ = false;
    adShown_ = false;
    adClosed_ = false;
    engine::Director::getInstance()->replaceScene(scene);
    startTime_ = engine::Clock::current().wallTime();
    restartCheck(this);
    done_ = false;
}

engine::Scene* SceneController::getNextScene() {
    return factory_ ? factory_() : nullptr;
}

void SceneController::setNextScene(SceneFactory factory) {
    factory_ = std::move(factory);
}

void SceneController::timeCheckSchedule(float /*dt*/) {
    if (done_) return;
    // Whole seconds only: the minimum of 2 s is reached somewhere between 1 s and 2 s after the start.
    const float elapsed =
        static_cast<float>(engine::Clock::current().wallTime().seconds - startTime_.seconds);
    // With the default limits and a start at second 100, second 102 gives 2 and sets minReached_,
    // and second 105 gives 5 and ends the wait.
    if (elapsed >= minTime_) minReached_ = true;
    // An ad on screen blocks this whole branch, so the resources are not taken as loaded by
    // timeout either.
    if (elapsed >= maxTime_ && !adShown_) {
        resLoaded_ = true;
        adClosed_ = true;
    }
    checkGotoNext();
}

void SceneController::checkGotoNext() {
    if (!(resLoaded_ && minReached_ && adClosed_)) return;
    // False means a transition is still running; the check stays scheduled and tries again on its
    // next tick.
    if (!gotoNextScene()) return;
    engine::Director::getInstance()->getScheduler()->unschedule(kCheckKey, this);
    done_ = true;
}

bool SceneController::gotoNextScene() {
    engine::Director* director = engine::Director::getInstance();
    if (director->isInTransition()) return false;
    exitLoading();
    const bool scenesBeneath = director->getSceneStackSize() > 1;
    if (dynamic_cast<LoadingScene*>(director->getRunningScene()) != nullptr) {
        engine::Scene* next = getNextScene();
        // The factory serves one change only; kept, it would send a later loading scene without a
        // target of its own to this old one.
        factory_ = nullptr;
        if (next != nullptr) {
            director->replaceScene(next);
        } else if (scenesBeneath) {
            // With no target stored, a pushed loading scene simply uncovers the scene it was
            // pushed over.
            director->popScene();
        } else {
            ENGINE_LOG_WARN(
                kTag, "the loading scene has no next scene and nothing beneath it: going to the town map");
            leaveForMap();
        }
        return true;
    }
    // Popping the only scene would end the app, so that road leads to the town map instead.
    if (scenesBeneath) {
        ENGINE_LOG_WARN(kTag, "当前场景不是LoadingScene类,直接调用popScene弹出");
        director->popScene();
    } else {
        ENGINE_LOG_WARN(
            kTag,
            "the running scene is not a LoadingScene and nothing lies beneath it: going to the town map");
        leaveForMap();
    }
    return true;
}

// Goes straight to the director rather than through this class's replaceScene, so no new round of
// loading checks begins.
void SceneController::leaveForMap() {
    engine::Scene* map = MapScene::scene();
    engine::Scene* fade = map != nullptr ? engine::TransitionFade::create(kMapFade, map) : nullptr;
    if (fade != nullptr) engine::Director::getInstance()->replaceScene(fade);
}
