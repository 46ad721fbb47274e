/*
 * Drives a director one frame at a time and checks what a frame does and in which order: scene
 * switches, timers, posted functions, pool draining and drawing. Scene changes are only requested
 * by the calls and take effect in the next step, so the tests compare the state before and after
 * it. Recording scenes append their hooks to one shared log, which is cleared before the part
 * being checked. step takes the frame time as an argument, while mainLoop measures it with the
 * clock.
 */
#include <gtest/gtest.h>

#include <thread>

#include "SceneTestSupport.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"

using namespace engine;
using scenetest::HookLog;
using scenetest::RecordingScene;

namespace {

// Gives these tests a suite name of their own; `director` and `log` come from the base fixture.
class DirectorFrames : public scenetest::DirectorTest {};

} // namespace

TEST_F(DirectorFrames, ReplaceTakesEffectAtTheStartOfTheNextFrame) {
    // Frames drain the autorelease pool, so a scene used after it has been cleaned up needs a
    // reference of its own here.
    RefPtr<RecordingScene> a(RecordingScene::create("a", &log));
    RefPtr<RecordingScene> b(RecordingScene::create("b", &log));
    director->runWithScene(a);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    director->step(0.1f);
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_EQ(log, (HookLog{"a:enter", "a:enterFinished"}));

    // b's timer sees the frame b arrives in: the switch comes before the scheduler.
    int bCalls = 0;
    b->schedule([&](float) { ++bCalls; }, "tick");
    log.clear();
    director->replaceScene(b);
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_EQ(director->getNextScene(), b);
    EXPECT_TRUE(log.empty());
    director->step(0.1f);
    EXPECT_EQ(director->getRunningScene(), b);
    // The outgoing scene goes through exit and cleanup before the incoming one enters, so the two
    // are not on stage together.
    EXPECT_EQ(log, (HookLog{"a:exitStart", "a:exit", "a:cleanup", "b:enter", "b:enterFinished"}));
    EXPECT_EQ(bCalls, 1);
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(DirectorFrames, PushKeepsTheCoveredSceneAndPopBringsItBack) {
    RefPtr<RecordingScene> a(RecordingScene::create("a", &log));
    RefPtr<RecordingScene> b(RecordingScene::create("b", &log));
    int aCalls = 0;
    director->runWithScene(a);
    director->step(0.1f);
    a->schedule([&](float) { ++aCalls; }, "tick");
    director->step(0.1f);
    EXPECT_EQ(aCalls, 1);

    log.clear();
    director->pushScene(b);
    director->step(0.1f);
    EXPECT_EQ(log, (HookLog{"a:exitStart", "a:exit", "b:enter", "b:enterFinished"}));
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    EXPECT_TRUE(a->isScheduled("tick")) << "covered, not cleaned up";
    // The covered scene left the stage before the scheduler ran in that frame, so its timer did
    // not fire again. On the way back the scene enters before the scheduler, and the count reaches
    // 2 in the very frame of the pop.
    EXPECT_EQ(aCalls, 1);

    log.clear();
    director->popScene();
    director->step(0.1f);
    EXPECT_EQ(log, (HookLog{"b:exitStart", "b:exit", "b:cleanup", "a:enter", "a:enterFinished"}));
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_EQ(aCalls, 2);

    // Popping the only scene ends the run; the scene goes at the next frame.
    log.clear();
    director->popScene();
    EXPECT_TRUE(director->isEnded());
    director->step(0.1f);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(log, (HookLog{"a:exitStart", "a:exit", "a:cleanup"}));
}

TEST_F(DirectorFrames, PopToRootCleansEverySceneAboveTheRoot) {
    RefPtr<RecordingScene> root(RecordingScene::create("r", &log));
    director->runWithScene(root);
    director->step(0.1f);
    // The test keeps no reference to this scene or the next one; the director's stack has to carry
    // them across the frames.
    director->pushScene(RecordingScene::create("m", &log));
    director->step(0.1f);
    director->pushScene(RecordingScene::create("t", &log));
    director->step(0.1f);
    log.clear();
    director->popToRootScene();
    director->step(0.1f);
    // The middle scene already exited when it was covered, so it gets only its cleanup. The top
    // one is on stage and has to exit first, and the root enters again last.
    EXPECT_EQ(log, (HookLog{"m:cleanup", "t:exitStart", "t:exit", "t:cleanup", "r:enter", "r:enterFinished"}));
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(DirectorFrames, StoppedAnimationRunsNothingAndPauseStopsOnlyTime) {
    director->runWithScene(Scene::create());
    director->step(0.1f);
    int timer = 0, posted = 0;
    director->getRunningScene()->schedule([&](float) { ++timer; }, "t");
    director->stopAnimation();
    director->performFunctionInRenderThread([&] { ++posted; });
    unsigned int frames = director->getTotalFrames();
    director->step(0.1f);
    // Both ways to run a frame must respect the stop: neither the frame count, the timer nor the
    // posted function moves.
    director->mainLoop();
    EXPECT_EQ(director->getTotalFrames(), frames);
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(posted, 0);

    director->startAnimation();
    director->step(0.1f);
    EXPECT_EQ(timer, 1);
    // The function posted while stopped was kept rather than dropped, and ran in the first frame
    // after the restart.
    EXPECT_EQ(posted, 1);

    director->pause();
    director->step(0.1f);
    EXPECT_EQ(timer, 1);
    // One frame ran after the restart and one during the pause: a paused director goes on counting
    // frames and only holds back the timers.
    EXPECT_EQ(director->getTotalFrames(), frames + 2);
    director->resume();
    director->step(0.1f);
    EXPECT_EQ(timer, 2);
}

TEST_F(DirectorFrames, MainLoopMeasuresTimeWithTheClock) {
    ManualClock clock;
    ScopedClock useClock(clock);
    director->mainLoop();
    // The first frame has no earlier one to measure from, so it reports the animation interval.
    EXPECT_FLOAT_EQ(director->getDeltaTime(), static_cast<float>(director->getAnimationInterval()));
    clock.advance(0.25);
    director->mainLoop();
    EXPECT_FLOAT_EQ(director->getDeltaTime(), 0.25f);
    // Time spent stopped does not land in the next frame.
    director->stopAnimation();
    clock.advance(10.0);
    director->startAnimation();
    director->mainLoop();
    EXPECT_FLOAT_EQ(director->getDeltaTime(), static_cast<float>(director->getAnimationInterval()));
}

TEST_F(DirectorFrames, FunctionsPostedFromAnotherThreadRunOnTheNextFrameOnThisThread) {
    std::thread::id ranOn;
    int runs = 0;
    std::thread worker([&] {
        director->performFunctionInRenderThread([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
    });
    // Joining before the checks orders the worker's post ahead of them and ends the thread before
    // the locals it captured go out of scope.
    worker.join();
    EXPECT_EQ(runs, 0);
    director->step(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    // A second frame must not repeat the function; it leaves the queue when it runs.
    director->step(0.1f);
    EXPECT_EQ(runs, 1);

    // reset drops what has not run yet.
    director->performFunctionInRenderThread([&] { ++runs; });
    director->reset();
    director->step(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(DirectorFrames, EachFrameDrainsTheAutoreleasePool) {
    long before = Node::liveNodeCount();
    Node::create();
    RefPtr<Node> kept(Node::create());
    EXPECT_EQ(Node::liveNodeCount(), before + 2);
    director->step(0.1f);
    // The unnamed node was held by the pool alone and is gone, while `kept` still has its RefPtr.
    EXPECT_EQ(Node::liveNodeCount(), before + 1);
}

TEST_F(DirectorFrames, ReplacingScenesLeavesNoNodeBehind) {
    long before = Node::liveNodeCount();
    auto makeScene = [] {
        Scene* scene = Scene::create();
        for (int i = 0; i < 5; ++i) {
            Node* child = Node::create();
            child->addChild(Node::create());
            // The callback captures a plain pointer because the entry belongs to the node itself.
            // An owning capture would let the node keep itself alive through its own timer.
            child->schedule([child](float) { child->setRotation(child->getRotation() + 1); }, "spin");
            scene->addChild(child);
        }
        return scene;
    };
    director->runWithScene(makeScene());
    director->step(0.1f);
    for (int i = 0; i < 3; ++i) {
        director->replaceScene(makeScene());
        director->step(0.1f);
    }
    // One scene, five children and five grandchildren make 11. Four such scenes were built, so
    // three of them must be gone completely.
    EXPECT_EQ(Node::liveNodeCount(), before + 11);  // the running scene and its nodes
    director->reset();
    EXPECT_EQ(Node::liveNodeCount(), before);
}

TEST_F(DirectorFrames, WindowSizeWithoutAViewIsTheDesignDefault) {
    EXPECT_EQ(director->getWinSize(), Size(640, 960));
    EXPECT_EQ(director->getVisibleSize(), Size(640, 960));
    EXPECT_EQ(director->getVisibleOrigin(), Vec2());
    // The projection maps the design area to clip space, where the corner opposite the origin is
    // (1, 1).
    Vec2 corner = director->getProjection2D().transformPoint(Vec2(640, 960));
    EXPECT_NEAR(corner.x, 1.0f, 1e-6f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-6f);
}

TEST_F(DirectorFrames, WithAViewFramesDrawTheRunningSceneUnderThe2DProjection) {
    RefPtr<HeadlessGLView> view(HeadlessGLView::create("scene-test", 320, 480));
    if (!view) GTEST_SKIP() << "no headless EGL here";
    view->setDesignResolutionSize(640, 960, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    EXPECT_EQ(director->getWinSize(), Size(640, 960));
    // The view is already attached here, so the director has to follow a later change of the
    // design size instead of keeping the first one.
    view->setDesignResolutionSize(800, 600, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director->getWinSize(), Size(800, 600));

    struct Probe : Node {
        int draws = 0;
        Renderer* seen = nullptr;
        Mat4 projection, transform;
        void draw(Renderer* renderer, const Mat4& t, uint32_t) override {
            ++draws;
            seen = renderer;
            if (renderer) projection = renderer->getProjection();
            transform = t;
        }
    };
    RefPtr<Scene> scene(Scene::create());
    auto* probe = new Probe();
    // The pool takes over the reference from `new`, and the scene's reference keeps the probe
    // readable after the frame has drained the pool.
    probe->autorelease();
    probe->setPosition(10, 20);
    scene->addChild(probe);
    director->runWithScene(scene);
    director->step(0.1f);
    EXPECT_EQ(probe->draws, 1);
    EXPECT_EQ(probe->seen, director->getRenderer());
    EXPECT_NE(probe->seen, nullptr);
    EXPECT_EQ(probe->projection, director->getProjection2D());
    EXPECT_EQ(probe->transform.transformPoint(Vec2()), Vec2(10, 20));

    // Detaching the view takes the renderer with it. Frames can still run afterwards, they just
    // draw nothing.
    director->setOpenGLView(nullptr);
    EXPECT_EQ(director->getRenderer(), nullptr);
    director->step(0.1f);
    EXPECT_EQ(probe->draws, 1) << "no view, no drawing";
}
