/*
 * Plays a timeline loaded from a layout file on the tree loaded from the same file, and checks
 * what the nodes show after a given number of frames. The fixture puts the tree in the scene and
 * runs the timeline on its root; play or gotoFrameAndPlay then starts a stretch and frames() moves
 * time on. Further tests follow the event and end callbacks, including ones that start another
 * animation or remove the tree. The easing curves are tested by themselves.
 */
#include "engine/layout/ActionTimeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 30.0f;  // one frame of the fixture's timeline

// The fixture's tree on stage with its timeline running on the root, as the scene bases set it up.
class ActionTimelineTest : public layouttest::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        root = LayoutLoader::createNode("ui/timeline.csb");
        timeline = LayoutLoader::createTimeline("ui/timeline.csb");
        ASSERT_TRUE(root && timeline);
        scene->addChild(root);
        // Running the action only attaches the timeline; the play head stands still until a
        // stretch is played.
        root->runAction(timeline);
        panel = root->getChildByName("panel");
        badge = root->getChildByName("badge");
        ASSERT_TRUE(panel && badge);
    }

    RefPtr<Node> root;
    RefPtr<ActionTimeline> timeline;
    // Plain pointers into the tree: they last as long as the tree does, while root and timeline
    // hold references.
    Node* panel = nullptr;
    Node* badge = nullptr;
};

TEST_F(ActionTimelineTest, ReadsTheFilesRateLengthAndAnimations) {
    EXPECT_FLOAT_EQ(timeline->getFrameRate(), 30.0f);
    EXPECT_EQ(timeline->getDuration(), 60);
    EXPECT_TRUE(timeline->IsAnimationInfoExists("in"));
    EXPECT_TRUE(timeline->IsAnimationInfoExists("standby"));
    EXPECT_FALSE(timeline->IsAnimationInfoExists("out"));
    EXPECT_EQ(timeline->getAnimationInfo("standby").startIndex, 30);
    EXPECT_EQ(timeline->getAnimationInfo("standby").endIndex, 60);
    // Each call reads a timeline of its own.
    RefPtr<ActionTimeline> other(LayoutLoader::createTimeline("ui/timeline.csb"));
    EXPECT_NE(other.get(), timeline.get());
}

TEST_F(ActionTimelineTest, DoesNothingUntilAnAnimationIsPlayed) {
    frames(40, kFrame);
    EXPECT_FALSE(timeline->isPlaying());
    // This is the place from the layout; frame 0 of the timeline would have put the panel at y =
    // -100.
    EXPECT_EQ(panel->getPosition(), Vec2(320, 480));
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_TRUE(badge->isVisible());
}

TEST_F(ActionTimelineTest, PlaysInOnceToItsEndAndStops) {
    struct Probe {
        int frames;  // frames run since play
        float y;
        int opacity;
        bool badgeVisible;
    };
    // The first frame shows at once, before any time passes.
    const std::vector<Probe> probes = {
        {0, -100, 0, false}, {5, 0, 128, false}, {10, 100, 255, false}, {20, 300, 255, true}, {30, 500, 255, true},
    };
    timeline->play("in", false);
    int ran = 0;
    for (const Probe& p : probes) {
        frames(p.frames - ran, kFrame);
        ran = p.frames;
        SCOPED_TRACE(p.frames);
        EXPECT_EQ(timeline->getCurrentFrame(), p.frames);
        // The panel climbs 20 points a frame: at frame 5 it is at -100 + 5 * 20 = 0, at frame 30
        // at 500.
        EXPECT_NEAR(panel->getPositionY(), p.y, 0.01f);
        EXPECT_EQ(panel->getOpacity(), p.opacity);
        EXPECT_EQ(badge->isVisible(), p.badgeVisible);
        EXPECT_EQ(timeline->isPlaying(), p.frames < 30);
    }
    // Time goes on, the stretch does not: the last frame stays and the timeline stays on the root.
    frames(20, kFrame);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);
    EXPECT_NEAR(panel->getPositionY(), 500, 0.01f);
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTimelineTest, LoopedAnimationGoesRoundAndReportsEveryLap) {
    int ends = 0, lastFrames = 0;
    // One callback is tied to the name, the other to the last frame of the stretch being played;
    // here both fire once a lap.
    timeline->setAnimationEndCallFunc("standby", [&] { ++ends; });
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    timeline->play("standby", true);
    EXPECT_FLOAT_EQ(badge->getScale(), 1.0f);
    frames(15, kFrame);
    EXPECT_NEAR(badge->getScaleX(), 2.0f, 1e-4f);
    frames(60, kFrame);  // two lengths later: half way through the third lap
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(lastFrames, 2);
    // 75 frames of a 30-frame loop are two laps and 15 frames, so the head is at 30 + 15 = 45.
    EXPECT_EQ(timeline->getCurrentFrame(), 45);
    EXPECT_NEAR(badge->getScaleY(), 2.0f, 1e-4f);
    // Sine in-out from frame 30: 4 of 15 frames on it is 1.165, where a straight line gives 1.267.
    timeline->gotoFrameAndPause(34);
    EXPECT_FALSE(timeline->isPlaying());
    // (1 - cos(pi * 4 / 15)) / 2 is 0.165, added to the starting scale of 1.
    EXPECT_NEAR(badge->getScaleX(), 1.165f, 0.002f);
    frames(10, kFrame);
    EXPECT_EQ(timeline->getCurrentFrame(), 34);
}

TEST_F(ActionTimelineTest, EndCallbackCanChainTheNextAnimation) {
    std::vector<std::string> seen;
    timeline->setFrameEventCallFunc([&](const FrameEventInfo& info) {
        seen.push_back(info.event.name + "@" + (info.node ? info.node->getName() : "?"));
    });
    timeline->setAnimationEndCallFunc("in", [&] {
        seen.push_back("in ended");
        // Play is called from inside the end callback, so the timeline must be done with "in"
        // before calling it, or it would overwrite the new stretch.
        timeline->play("standby", true);
    });
    timeline->play("in", false);
    frames(31, kFrame);
    // "landed" sits on the frame where "in" ends and "standby" starts: once for each.
    EXPECT_EQ(seen, (std::vector<std::string>{"half@panel", "landed@root", "in ended", "landed@root"}));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 31);
    EXPECT_EQ(timeline->getStartFrame(), 30);
}

TEST_F(ActionTimelineTest, RemovingTheTreeFromACallbackIsSafe) {
    // Captured as a plain pointer: a RefPtr in the callback, which the timeline keeps, would hold
    // the tree alive.
    Node* tree = root.get();
    timeline->setAnimationEndCallFunc("in", [tree] { tree->removeFromParent(); });
    timeline->setLastFrameCallFunc([] {});  // runs first; the removal comes after it
    timeline->play("in", false);
    root = nullptr;  // only the scene holds the tree now
    // The tree goes at frame 30; five more frames check that time can pass after the removal.
    frames(35, kFrame);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(timeline->getTarget(), nullptr);
}

TEST_F(ActionTimelineTest, UnknownAnimationIsLoggedAndChangesNothing) {
    timeline->play("in", false);
    frames(5, kFrame);
    LogCapture log;
    timeline->play("fly", true);
    EXPECT_EQ(log.count("\"fly\""), 1);
    frames(5, kFrame);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
}

TEST_F(ActionTimelineTest, PlayedBeforeItRunsItStartsWithTheRoot) {
    RefPtr<Node> second(LayoutLoader::createNode("ui/timeline.csb"));
    RefPtr<ActionTimeline> own(LayoutLoader::createTimeline("ui/timeline.csb"));
    // There is no target yet, so nothing can be shown; frame 0 appears as soon as the action runs.
    own->gotoFrameAndPlay(0, 30, false);
    scene->addChild(second);
    second->runAction(own);
    EXPECT_NEAR(second->getChildByName("panel")->getPositionY(), -100, 0.01f);
    frames(15, kFrame);
    EXPECT_NEAR(second->getChildByName("panel")->getPositionY(), 200, 0.01f);
    // A clone has the content but not the play head.
    RefPtr<ActionTimeline> copy(own->clone());
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(copy->getDuration(), 60);
    EXPECT_TRUE(copy->IsAnimationInfoExists("standby"));
}

TEST(Easing, CurvesKeepTheirEndsAndShapes) {
    // Casting a running number relies on the easings being numbered without gaps between these
    // two.
    for (int e = static_cast<int>(Easing::Linear); e <= static_cast<int>(Easing::BounceInOut); ++e) {
        const Easing easing = static_cast<Easing>(e);
        SCOPED_TRACE(easingName(easing));
        EXPECT_FLOAT_EQ(applyEasing(easing, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(applyEasing(easing, 1.0f), 1.0f);
        Easing back = Easing::Linear;
        EXPECT_TRUE(easingFromName(easingName(easing), &back));
        EXPECT_EQ(back, easing);
    }
    struct Mid {
        const char* name;
        float t, expected;
    };
    // easeIn is t * t, easeOut 1 - (1 - t) * (1 - t), and quadInOut 2 * t * t in its first half,
    // so 0.25 gives 0.125. The constant curve still gives 0 at 0.9, yet 1 at the very end.
    const std::vector<Mid> mids = {
        {"linear", 0.5f, 0.5f},   {"constant", 0.9f, 0.0f}, {"easeIn", 0.5f, 0.25f},  {"easeOut", 0.5f, 0.75f},
        {"cubicIn", 0.5f, 0.125f}, {"sineInOut", 0.5f, 0.5f}, {"quadInOut", 0.25f, 0.125f},
    };
    for (const Mid& m : mids) {
        Easing easing;
        ASSERT_TRUE(easingFromName(m.name, &easing)) << m.name;
        EXPECT_NEAR(applyEasing(easing, m.t), m.expected, 1e-5f) << m.name;
    }
    EXPECT_GT(applyEasing(Easing::BackOut, 0.7f), 1.0f);  // overshoots before settling
    EXPECT_LT(applyEasing(Easing::BackIn, 0.2f), 0.0f);
    // Starts at a value other than Linear, so a reset to the first easing on failure would show.
    Easing untouched = Easing::SineIn;
    EXPECT_FALSE(easingFromName("wobble", &untouched));
    EXPECT_EQ(untouched, Easing::SineIn);
}

} // namespace
