// The measuring tape: its dots and turn, how it follows (or does not follow) the finger, and when its
// listener swallows.
#include <gtest/gtest.h>

#include <cmath>

#include "component/helper/NodeHelper.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/TapeMeasure.h"

namespace {

class TapeMeasureTest : public tailortest::TailorTest {
protected:
    // The failed expectation does not stop the test, so a null tape would still be returned to the
    // caller.
    TapeMeasure* makeTape() {
        TapeMeasure* tape = TapeMeasure::createWithFile("content/tailor/measure/m_header.png",
                                                        "content/tailor/measure/m_tail.png");
        EXPECT_NE(tape, nullptr);
        return tape;
    }

    /// Vertices a draw node holds for the band from `from` to `to` and the given dots (large first flags).
    static std::size_t verticesFor(const engine::Vec2& from, const engine::Vec2& to, const std::vector<bool>& large) {
        // A second draw node serves as the yardstick: it gets the same band and the same dots as
        // the tape should have, and the two vertex counts are compared.
        engine::RefPtr<engine::DrawNode> node = engine::DrawNode::create();
        node->drawSegment(from, to, TapeMeasure::kBandRadius, engine::Color4F(1, 1, 1, 1));
        // The dots all go to `from`, because only the number of vertices is returned and not where
        // they lie.
        for (bool big : large) node->drawDot(from, big ? TapeMeasure::kLargeTick : TapeMeasure::kSmallTick, engine::Color4F(1, 1, 1, 1));
        return node->getVertexCount();
    }
};

TEST_F(TapeMeasureTest, DotsEveryFifteenPointsAndBothEndsTurnedAlongTheTape) {
    struct Case {
        engine::Vec2 start, end;
        int dots;
        float rotation;  // degrees, clockwise
    };
    // The first dot stands at the start and another follows every 15 points, a dot exactly at the
    // end included: 20 points give 2 dots (0, 15), 75 points give 6 (0 to 75) and 80 still give 6.
    // Rotation is clockwise, so a tape that points straight up has -90.
    const Case cases[] = {
        {{100, 100}, {100, 100}, 1, 180.0f},  // a zero tape points nowhere: atan2(-0, -0) is -pi
        {{100, 100}, {120, 100}, 2, 0.0f},
        {{100, 100}, {180, 100}, 6, 0.0f},
        {{100, 100}, {100, 175}, 6, -90.0f},
        {{200, 100}, {140, 100}, 5, 180.0f},
    };
    // One tape serves all the cases, so the vertex counts match only if a redraw replaces the dots
    // and band of the case before.
    TapeMeasure* tape = makeTape();
    scene()->addChild(tape);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dots);
        const float length = c.end.distance(c.start);
        EXPECT_EQ(TapeMeasure::tickCount(length), c.dots);
        tape->setStartPosition(c.start);
        tape->setEndPosition(c.end);
        tape->drawTapeMeasure();
        std::vector<bool> large;
        // Dots 0, 5, 10 and so on are large; with 6 dots those are the first and the last.
        for (int i = 0; i < c.dots; ++i) large.push_back(i % 5 == 0);
        EXPECT_EQ(tape->getDrawNode()->getVertexCount(), verticesFor(c.start, c.end, large));
        EXPECT_TRUE(tape->getHeaderSprite()->isVisible());
        EXPECT_EQ(tape->getHeaderSprite()->getPosition(), c.start);
        EXPECT_EQ(tape->getTailSprite()->getPosition(), c.end);
        EXPECT_NEAR(tape->getHeaderSprite()->getRotation(), c.rotation, 0.01f);
        EXPECT_NEAR(tape->getTailSprite()->getRotation(), c.rotation, 0.01f);
    }
}

TEST_F(TapeMeasureTest, AnEnabledTapeFollowsTheFingerAndReportsItsLength) {
    TapeMeasure* tape = makeTape();
    scene()->addChild(tape);
    EXPECT_FALSE(tape->hasListener()) << "the listener comes with the first action step on stage";
    // The tape has no listener until this frame has run, so a touch sent earlier would pass it by.
    frame();
    ASSERT_TRUE(tape->hasListener());
    std::vector<float> lengths;
    // The delegate captures the local list by reference, so it must not be called after the test
    // body ends.
    tape->setDistanceDelegate([&](float length) { lengths.push_back(length); });
    tape->setStartPosition(engine::Vec2(100, 100));
    began(1, engine::Vec2(100, 100));
    EXPECT_TRUE(tape->getDirty());
    moved(1, engine::Vec2(160, 180));
    // The tail sprite is placed when the frame redraws the tape, so its position is looked at only
    // after a frame.
    frame();
    EXPECT_EQ(tape->getEndPosition(), engine::Vec2(160, 180));
    EXPECT_EQ(tape->getTailSprite()->getPosition(), engine::Vec2(160, 180)) << "redrawn every frame";
    // The last move, 60 across and 80 up, and the release both lie 100 points from the start, so
    // the reported length is 100.
    ended(1, engine::Vec2(100, 200));
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_FLOAT_EQ(lengths[0], 100.0f);
}

TEST_F(TapeMeasureTest, ADisabledTapeTakesTouchesButStaysAndStillReports) {
    TapeMeasure* tape = makeTape();
    // Disabled before it goes on stage, so the listener is registered in that state.
    tape->setEnable(false);
    scene()->addChild(tape);
    frame();
    std::vector<float> lengths;
    tape->setDistanceDelegate([&](float length) { lengths.push_back(length); });
    tape->setStartPosition(engine::Vec2(0, 0));
    // With 30 across and 40 up the length is 50. The touches below are far from this end, so a
    // tape that followed the finger would report another length.
    tape->setEndPosition(engine::Vec2(30, 40));
    began(1, engine::Vec2(300, 300));
    EXPECT_TRUE(tape->getDirty());
    moved(1, engine::Vec2(400, 400));
    frame();
    EXPECT_EQ(tape->getEndPosition(), engine::Vec2(30, 40));
    EXPECT_FALSE(tape->getHeaderSprite()->isVisible()) << "nothing is drawn while disabled";
    ended(1, engine::Vec2(400, 400));
    ASSERT_EQ(lengths.size(), 1u);
    EXPECT_FLOAT_EQ(lengths[0], 50.0f);

    tape->setDistanceDelegate(nullptr);
    // A second touch runs through to its end with no delegate set; the list keeps its one entry
    // and nothing may be called.
    began(2, engine::Vec2(300, 300));
    ended(2, engine::Vec2(300, 300)); // an empty delegate hears nothing
}

TEST_F(TapeMeasureTest, AHiddenTapeRefusesAndOnlyAnEnabledOneSwallows) {
    // What lies under the tape hears a touch unless the tape takes and swallows it.
    engine::LayerColor* below = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    // The transparent layer covers the middle of the 640 x 960 screen, where the taps land, so it
    // stands for whatever lies under the tape.
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(below);
    scene()->addChild(below);
    int heard = 0;
    // Adding the flag counts a tap once, at its beginning; moves and ends add 0.
    NodeHelper::getInstance()->addNodeEvent(below, [&](const NodeHelper::_EventParams& p) { heard += p.isTouchBegan(); },
                                            false);
    TapeMeasure* swallowing = makeTape();
    scene()->addChild(swallowing);
    // The swallowing is settled when the listener is registered in this frame, so `setEnable` has
    // to be called before it to matter.
    frame();
    tapAt(engine::Vec2(320, 480));
    EXPECT_EQ(heard, 0);
    // Hidden, the tape refuses the touch, so the same tap now reaches the layer and the count goes
    // from 0 to 1.
    swallowing->setVisible(false);
    tapAt(engine::Vec2(320, 480));
    EXPECT_EQ(heard, 1);
    swallowing->removeFromParent();

    // Registered while disabled, the tape never swallows, even once enabled.
    TapeMeasure* passing = makeTape();
    passing->setEnable(false);
    scene()->addChild(passing);
    frame();
    passing->setEnable(true);
    tapAt(engine::Vec2(320, 480));
    // The count goes from 1 to 2 although the tape took the touch too, as its dirty flag shows.
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(passing->getDirty());
}

} // namespace
