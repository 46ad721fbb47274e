#include "engine/scene/TransitionScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {
namespace {

const char* const kFinishKey = "transition";

} // namespace

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    auto* transition = new TransitionScene();
    if (!transition->initWithDuration(duration, scene)) {
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        ENGINE_LOG_WARN("TransitionScene", "no scene to go to");
        return false;
    }
    if (!Scene::init()) return false;
    duration_ = duration < 0.0f ? 0.0f : duration;
    inScene_ = scene;
    return true;
}

void TransitionScene::setOutScene(Scene* scene, bool cleanupOnFinish) {
    if (scene && scene == inScene_.get()) {
        // A scene cannot leave and arrive at once; it simply stays.
        ENGINE_LOG_WARN("TransitionScene", "the incoming scene is the one on stage");
        scene = nullptr;
    }
    outScene_ = scene;
    cleanupOutScene_ = cleanupOnFinish;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // No touches reach either scene while the stage changes hands.
    getEventDispatcher()->setEnabled(false);
    if (outScene_) outScene_->onExitTransitionDidStart();
    if (inScene_ && !inScene_->isRunning()) inScene_->onEnter();
    onTransitionStart();
}

void TransitionScene::onTransitionStart() {
    scheduleOnce([this](float) { finish(); }, duration_, kFinishKey);
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    unschedule(kFinishKey);
    RefPtr<TransitionScene> keep(this);
    if (outScene_) {
        if (outScene_->isRunning()) outScene_->onExit();
        if (cleanupOutScene_) outScene_->cleanup();
    }
    if (!inScene_) return;
    inScene_->setVisible(true);
    // The director makes the incoming scene the running one at the next frame; leaving this transition
    // then gives it its enter-finished hook (see onExit).
    Director* director = Director::getInstance();
    if (director->getRunningScene() == this) director->replaceScene(inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    getEventDispatcher()->setEnabled(true);
    if (!finished_) {
        // Interrupted: the outgoing scene still has to leave.
        finished_ = true;
        if (outScene_) {
            if (outScene_->isRunning()) outScene_->onExit();
            if (cleanupOutScene_) outScene_->cleanup();
        }
    }
    if (!inScene_ || !inScene_->isRunning()) return;
    if (inScene_ == Director::getInstance()->getNextScene()) {
        if (!inSceneEnterFinishedSent_) {
            inSceneEnterFinishedSent_ = true;
            inScene_->onEnterTransitionDidFinish();
        }
    } else {
        // The stage goes elsewhere: the incoming scene never gets it.
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
        inScene_->cleanup();
    }
}

void TransitionScene::cleanup() {
    // The scenes are not this node's children: their fate is decided in finish and onExit.
    Scene::cleanup();
}

void TransitionScene::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    Scene* out = finished_ ? nullptr : outScene_.get();
    Scene* in = inScene_.get();
    Scene* below = isInSceneOnTop() ? out : in;
    Scene* above = isInSceneOnTop() ? in : out;
    if (below) below->visit(renderer, parentTransform, parentFlags);
    if (above) above->visit(renderer, parentTransform, parentFlags);
    // Own children (a colour over both, for example) come last.
    Scene::visit(renderer, parentTransform, parentFlags);
}

} // namespace engine
