/*
 * Puts recording scenes on the director, switches between them through TransitionScene and
 * compares the logged stage hooks with the expected order. replaceScene, pushScene and popScene
 * only request a change; director->step() carries it out and moves the transition's time forward,
 * so checks follow a step. While a transition runs it is itself the running scene, with the
 * outgoing and incoming scenes both on stage. Tests clear the shared log after the setup frames so
 * that only the hooks of the change under test remain.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/TransitionScene.h"

using namespace engine;
using scenetest::HookLog;
using scenetest::RecordingScene;

namespace {

class TransitionTest : public scenetest::DirectorTest {
protected:
    // Runs `first` and leaves the director one frame into it.
    void start(Scene* first) {
        director->runWithScene(first);
        director->step(0.1f);
    }
};

// A transition that ends when told to, as animated ones do at the end of their animation.
class ManualTransition : public TransitionScene {
public:
    // The result is autoreleased, so a caller that needs it across several steps has to hold it in
    // a RefPtr.
    static ManualTransition* create(Scene* scene) {
        auto* transition = new ManualTransition();
        transition->initWithDuration(0.0f, scene);
        transition->autorelease();
        return transition;
    }
    bool started = false;

protected:
    // The base version is not called, so the zero duration does not end this transition; it stays
    // until finish() is called.
    void onTransitionStart() override { started = true; }
};

} // namespace

TEST_F(TransitionTest, HooksRunInStageOrderAndTheNewSceneFinishesEnteringOnce) {
    RefPtr<RecordingScene> a(RecordingScene::create("a", &log));
    RefPtr<RecordingScene> b(RecordingScene::create("b", &log));
    start(a);
    log.clear();
    director->replaceScene(TransitionScene::create(0.5f, b));
    // The request alone starts nothing; the transition takes the stage in the next step.
    EXPECT_FALSE(director->isInTransition());
    director->step(0.25f);
    EXPECT_TRUE(director->isInTransition());
    EXPECT_EQ(log, (HookLog{"a:exitStart", "b:enter"}));
    EXPECT_TRUE(a->isRunning()) << "the old scene stays on stage while the transition runs";

    director->step(0.25f);  // the duration is up: the old scene leaves in this frame
    EXPECT_EQ(log, (HookLog{"a:exitStart", "b:enter", "a:exit", "a:cleanup"}));
    EXPECT_TRUE(director->isInTransition());
    director->step(0.25f);  // and the new one takes the stage in the next
    // Extra frames after the handover show that "b:enterFinished" is logged once and not repeated.
    for (int i = 0; i < 3; ++i) director->step(0.25f);
    EXPECT_EQ(log, (HookLog{"a:exitStart", "b:enter", "a:exit", "a:cleanup", "b:enterFinished"}));
    EXPECT_EQ(director->getRunningScene(), b);
    EXPECT_FALSE(director->isInTransition());
    EXPECT_EQ(director->getSceneStackSize(), 1u);
}

TEST_F(TransitionTest, TouchesAreOffWhileTheStageChangesHands) {
    EventDispatcher* dispatcher = director->getEventDispatcher();
    int heard = 0;
    dispatcher->addCustomEventListener("ping", [&](EventCustom*) { ++heard; });
    start(Scene::create());
    director->replaceScene(TransitionScene::create(0.5f, Scene::create()));
    director->step(0.1f);
    // The whole dispatcher is switched off, not just touch input, which is why a custom event can
    // stand in for a touch here.
    EXPECT_FALSE(dispatcher->isEnabled());
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 0);
    // With the step above this makes 0.9 seconds, enough for the 0.5 second duration and the extra
    // frame of the handover.
    for (int i = 0; i < 8; ++i) director->step(0.1f);
    EXPECT_FALSE(director->isInTransition());
    EXPECT_TRUE(dispatcher->isEnabled());
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_EQ(heard, 1);
}

TEST_F(TransitionTest, ADerivedTransitionDecidesWhenToFinish) {
    RefPtr<RecordingScene> a(RecordingScene::create("a", &log));
    RefPtr<RecordingScene> b(RecordingScene::create("b", &log));
    start(a);
    RefPtr<ManualTransition> transition(ManualTransition::create(b));
    director->replaceScene(transition);
    for (int i = 0; i < 5; ++i) director->step(1.0f);
    EXPECT_TRUE(transition->started);
    EXPECT_EQ(director->getRunningScene(), transition);
    EXPECT_EQ(transition->getOutScene(), a);
    log.clear();
    transition->finish();
    transition->finish();  // later calls do nothing
    director->step(0.1f);
    // Here finish() was called between frames, so a single step shows the old scene leaving and
    // the new one finishing its entrance.
    EXPECT_EQ(log, (HookLog{"a:exit", "a:cleanup", "b:enterFinished"}));
    EXPECT_EQ(director->getRunningScene(), b);
}

TEST_F(TransitionTest, APushedTransitionKeepsTheCoveredSceneForThePop) {
    RefPtr<RecordingScene> a(RecordingScene::create("a", &log));
    RefPtr<RecordingScene> b(RecordingScene::create("b", &log));
    start(a);
    director->pushScene(TransitionScene::create(0.0f, b));
    for (int i = 0; i < 3; ++i) director->step(0.1f);
    EXPECT_EQ(director->getRunningScene(), b);
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    // There is no "a:cleanup": a pushed scene covers the old one, which leaves the stage but stays
    // on the stack to be entered again. The popped scene below does get its cleanup.
    EXPECT_EQ(scenetest::only(log, "a:"), (HookLog{"a:enter", "a:enterFinished", "a:exitStart", "a:exit"}));
    log.clear();
    director->popScene();
    director->step(0.1f);
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_EQ(log, (HookLog{"b:exitStart", "b:exit", "b:cleanup", "a:enter", "a:enterFinished"}));
}

TEST_F(TransitionTest, AnInterruptedTransitionSendsBothScenesOff) {
    RefPtr<RecordingScene> a(RecordingScene::create("a", &log));
    RefPtr<RecordingScene> b(RecordingScene::create("b", &log));
    RefPtr<RecordingScene> c(RecordingScene::create("c", &log));
    start(a);
    director->replaceScene(TransitionScene::create(5.0f, b));
    director->step(0.1f);
    // Drops "a:exitStart" and "b:enter", which ran when the transition began. That is why a's part
    // of the list below starts at its exit.
    log.clear();
    director->replaceScene(c);
    director->step(0.1f);
    // Both scenes leave before c enters. b is sent off with the full exit sequence although it
    // never got its enterFinished.
    EXPECT_EQ(log, (HookLog{"a:exit", "a:cleanup", "b:exitStart", "b:exit", "b:cleanup", "c:enter",
                            "c:enterFinished"}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
}

TEST_F(TransitionTest, TransitionsLeaveNoNodeBehind) {
    long before = Node::liveNodeCount();
    start(Scene::create());
    for (int i = 0; i < 3; ++i) {
        Scene* next = Scene::create();
        next->addChild(Node::create());
        director->replaceScene(TransitionScene::create(0.2f, next));
        for (int f = 0; f < 5; ++f) director->step(0.1f);
    }
    EXPECT_FALSE(director->isInTransition());
    // The two nodes left are the last scene and its child. Each round adds two nodes, so keeping
    // any earlier scene or transition alive would raise the count.
    EXPECT_EQ(Node::liveNodeCount(), before + 2);
    director->reset();
    EXPECT_EQ(Node::liveNodeCount(), before);
}

TEST_F(TransitionTest, VisitDrawsTheOutgoingSceneThenTheIncomingOne) {
    RefPtr<RecordingScene> a(RecordingScene::create("a", &log));
    RefPtr<RecordingScene> b(RecordingScene::create("b", &log));
    start(a);
    RefPtr<TransitionScene> transition(TransitionScene::create(1.0f, b));
    director->replaceScene(transition);
    director->step(0.1f);
    // Clears whatever the step logged, so the list holds just the one visit made by hand.
    log.clear();
    transition->visit(nullptr, Mat4::IDENTITY, 0);
    EXPECT_EQ(log, (HookLog{"a:draw", "b:draw"}));
}

TEST_F(TransitionTest, ATransitionToTheRunningSceneKeepsItOnStage) {
    RefPtr<RecordingScene> a(RecordingScene::create("a", &log));
    start(a);
    int ticks = 0;
    a->schedule([&](float) { ++ticks; }, "tick");
    log.clear();
    LogCapture capture;
    director->replaceScene(TransitionScene::create(0.0f, a));
    for (int i = 0; i < 3; ++i) director->step(0.1f);
    // Asking for a transition to the scene already on stage is reported with one log line.
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(director->getRunningScene(), a.get());
    // Neither exit nor cleanup runs on the scene; it only gets enterFinished once more.
    EXPECT_EQ(log, (HookLog{"a:enterFinished"}));
    // One tick for each of the three steps: the scene's own schedule runs on through the
    // transition without a gap.
    EXPECT_EQ(ticks, 3);
}
