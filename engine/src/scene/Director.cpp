#include "engine/scene/Director.h"

#include <chrono>

#include "engine/core/Assert.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"

namespace engine {
namespace {

const Size kDefaultWinSize(640, 960);

} // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach the services.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(adoptRef(new Scheduler())),
      actionManager_(adoptRef(new ActionManager())),
      eventDispatcher_(adoptRef(new EventDispatcher())) {
    ActionManager* actions = actionManager_.get();
    scheduler_->scheduleUpdate(actions, kPrioritySystem, false, [actions](float dt) { actions->update(dt); });
}

Director::~Director() {
    scheduler_->unscheduleUpdate(actionManager_.get());
    delete renderer_;
}

// ---- view ----

void Director::setOpenGLView(GLView* view) {
    if (view == view_.get()) return;
    if (renderer_) {
        // The renderer's buffers belong to the old view's context.
        if (view_ && view_->isOpenGLReady()) view_->makeCurrent();
        delete renderer_;
        renderer_ = nullptr;
    }
    view_ = view;
    if (view_) {
        if (view_->isOpenGLReady()) view_->makeCurrent();
        renderer_ = new Renderer(view_.get());
    }
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : kDefaultWinSize; }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : kDefaultWinSize; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

Mat4 Director::getProjection2D() const {
    Size size = getWinSize();
    return Renderer::orthographicProjection(size.width, size.height);
}

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

// ---- scenes ----

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Director::runWithScene: scene is null");
        return;
    }
    if (runningScene_ || !sceneStack_.empty()) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Director::replaceScene: scene is null");
        return;
    }
    if (sceneStack_.empty()) {
        if (!runningScene_) {
            pushScene(scene);
            return;
        }
        sceneStack_.pushBack(scene);
    } else {
        sceneStack_.replace(sceneStack_.size() - 1, scene);
    }
    sendCleanupToScene_ = true;
    nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Director::pushScene: scene is null");
        return;
    }
    sendCleanupToScene_ = false;
    sceneStack_.pushBack(scene);
    nextScene_ = scene;
}

void Director::popScene() {
    if (sceneStack_.empty()) return;
    sceneStack_.popBack();
    if (sceneStack_.empty()) {
        end();
        return;
    }
    sendCleanupToScene_ = true;
    nextScene_ = sceneStack_.back();
}

void Director::popToRootScene() {
    if (sceneStack_.size() <= 1) return;
    while (sceneStack_.size() > 1) {
        RefPtr<Scene> top(sceneStack_.back());
        sceneStack_.popBack();
        // The running one leaves through the scene switch; the ones below it left when covered.
        if (top != runningScene_) top->cleanup();
    }
    sendCleanupToScene_ = true;
    nextScene_ = sceneStack_.back();
}

bool Director::isInTransition() const { return dynamic_cast<TransitionScene*>(runningScene_.get()) != nullptr; }

void Director::setNextScene() {
    RefPtr<Scene> old = runningScene_;
    RefPtr<Scene> next = nextScene_;
    // nextScene_ stays set while the old scene leaves, so its hooks can tell where the stage goes.
    if (old != next) {
        auto* transition = dynamic_cast<TransitionScene*>(next.get());
        if (transition) {
            // The transition takes the old scene's exit over and ends it when it finishes.
            transition->setOutScene(old, sendCleanupToScene_);
        } else if (old) {
            if (old->isRunning()) {
                old->onExitTransitionDidStart();
                old->onExit();
            }
            if (sendCleanupToScene_) {
                old->cleanup();
                sceneLeft_ = true;
            }
        }
        runningScene_ = next;
        // A transition's incoming scene is already on stage: it is not entered twice.
        if (next && !next->isRunning()) {
            next->onEnter();
            if (!transition) next->onEnterTransitionDidFinish();
        }
    }
    if (nextScene_ == next) nextScene_ = nullptr;
}

void Director::purgeScenes() {
    nextScene_ = nullptr;
    RefPtr<Scene> running = runningScene_;
    if (running) {
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
    }
    runningScene_ = nullptr;
    // Covered scenes left the stage when they were covered; they only need their cleanup.
    Vector<Scene*> stack;
    stack.swap(sceneStack_);
    for (Scene* scene : stack) {
        if (scene == running.get()) continue;
        if (scene->isRunning()) {
            scene->onExitTransitionDidStart();
            scene->onExit();
        }
        scene->cleanup();
    }
}

// ---- frame loop ----

void Director::performFunctionInRenderThread(std::function<void()> fn) {
    unsigned int generation = functionGeneration_.load();
    functions_.post([this, generation, fn = std::move(fn)] {
        if (generation == functionGeneration_.load()) fn();
    });
}

void Director::mainLoop() {
    if (!animating_) return;
    double now = Clock::current().monotonicSeconds();
    double dt = lastFrameTime_ < 0.0 ? animationInterval_ : now - lastFrameTime_;
    lastFrameTime_ = now;
    runFrame(static_cast<float>(dt < 0.0 ? 0.0 : dt));
}

void Director::step(float dt) {
    if (!animating_) return;
    runFrame(dt);
}

void Director::runFrame(float dt) {
    deltaTime_ = dt;
    functions_.runPending();
    if (purgePending_) {
        purgePending_ = false;
        purgeScenes();
        AutoreleasePool::current()->clear();
        return;
    }
    if (view_) TextureCache::getInstance()->processAsyncCompletions();
    if (nextScene_) setNextScene();
    if (!paused_) scheduler_->update(dt);
    if (view_) drawScene();
    ++totalFrames_;
    AutoreleasePool::current()->clear();
    if (sceneLeft_) {
        // The scene that left (with a transition: the transition, and the scene it held) is gone once the
        // pool has drained: the pictures only it drew go with it, unless the next scene already took them.
        sceneLeft_ = false;
        if (view_) TextureCache::getInstance()->removeUnusedTextures();
    }
}

void Director::drawScene() {
    if (!view_ || !renderer_) return;
    renderer_->clear();
    if (runningScene_) {
        renderer_->pushProjection(getProjection2D());
        runningScene_->visit(renderer_, Mat4::IDENTITY, 0);
        renderer_->popProjection();
    }
    renderer_->render();
    if (!renderer_->isTimingEnabled()) {
        lastDriverSeconds_ = 0.0;
        view_->swapBuffers();
        return;
    }
    auto start = std::chrono::steady_clock::now();
    view_->swapBuffers();
    lastDriverSeconds_ = renderer_->getDriverSeconds() +
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Director::stopAnimation() { animating_ = false; }

void Director::startAnimation() {
    if (animating_) return;
    animating_ = true;
    // The time spent stopped is not a frame's worth of time.
    lastFrameTime_ = -1.0;
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::end() {
    ended_ = true;
    purgePending_ = true;
}

void Director::reset() {
    ++functionGeneration_;
    purgeScenes();
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1.0f);
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    sendCleanupToScene_ = false;
    animationInterval_ = 1.0 / 60.0;
    lastFrameTime_ = -1.0;
    deltaTime_ = 0.0f;
    totalFrames_ = 0;
    animating_ = true;
    paused_ = false;
    ended_ = false;
    purgePending_ = false;
    sceneLeft_ = false;
    // Whatever the dropped scenes released goes now, so leak checks see a clean slate.
    AutoreleasePool::current()->clear();
}

} // namespace engine
