/*
 * Pinches and pans a 200 x 100 node inside a ZoomLayer and checks its scale, anchor, position and
 * coverage of the layer. Gestures are given in layer points or offsets and turned into world
 * touches by the fixture's helpers. Scale and position carry over from one gesture to the next
 * within a test, so the order of the gestures matters. After zooming, expectCovered compares the
 * content's real box with the origin the layer tracks for it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PeripheryTestSupport.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "widgets/periphery/ZoomLayer.h"

using namespace engine;
using namespace gltest;

namespace {

// A 200 x 100 content in a layer centred at (320, 480): the layer spans world (220..420, 430..530).
const Vec2 kLayerOrigin(220, 430);

class ZoomLayerTest : public periphery_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        content_ = Node::create();
        content_->setContentSize(Size(200, 100));
        zoom_ = ZoomLayer::create(content_);
        ASSERT_NE(zoom_, nullptr);
        zoom_->setPosition(320, 480);
        scene()->addChild(zoom_);
    }

    /// Two fingers `from` apart around the layer point `centre`, spread to `to` apart, horizontally.
    void pinch(Vec2 centre, float from, float to) {
        // Touches are in world points. With centre (100, 50) and from 50, the fingers go down at x
        // 295 and 345, y 480.
        const Vec2 at = kLayerOrigin + centre;
        beganTwo(at - Vec2(from / 2, 0), at + Vec2(from / 2, 0));
        movedTwo(at - Vec2(to / 2, 0), at + Vec2(to / 2, 0));
        endedTwo(at - Vec2(to / 2, 0), at + Vec2(to / 2, 0));
    }
    void pan(Vec2 by) { drag(Vec2(320, 480), Vec2(320, 480) + by, 1); }
    /// The content covers the whole layer, and the tracked origin is where its lower-left corner is.
    void expectCovered() {
        // The box is in the layer's own space, so full coverage means reaching from (0, 0) to
        // (200, 100). The small tolerances absorb float rounding from scale and anchor.
        const Rect box = content_->getBoundingBox();
        EXPECT_LE(box.getMinX(), 0.001f);
        EXPECT_LE(box.getMinY(), 0.001f);
        EXPECT_GE(box.getMaxX(), 199.999f);
        EXPECT_GE(box.getMaxY(), 99.999f);
        EXPECT_NEAR(zoom_->getContentOrigin().x, box.getMinX(), 0.01f);
        EXPECT_NEAR(zoom_->getContentOrigin().y, box.getMinY(), 0.01f);
    }

    Node* content_ = nullptr;
    ZoomLayer* zoom_ = nullptr;
};

TEST_F(ZoomLayerTest, TakesTheContentsSize) {
    EXPECT_EQ(zoom_->getContentSize(), Size(200, 100));
    // Position (320, 480) less half the size gives (220, 430), so the layer is anchored at its
    // centre while its content is anchored at the lower-left corner.
    EXPECT_EQ(zoom_->getBoundingBox().origin, kLayerOrigin);
    EXPECT_EQ(content_->getParent(), zoom_);
    EXPECT_EQ(content_->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(ZoomLayer::create(nullptr), nullptr);
}

TEST_F(ZoomLayerTest, AtScaleOneItCannotBePanned) {
    // At scale 1 the content is exactly as large as the layer, so a shift in any direction would
    // uncover an edge.
    for (Vec2 by : {Vec2(50, 0), Vec2(-50, 20), Vec2(0, -30)}) {
        pan(by);
        EXPECT_EQ(content_->getPosition(), Vec2(0, 0));
        EXPECT_EQ(zoom_->getContentOrigin(), Vec2(0, 0));
    }
}

TEST_F(ZoomLayerTest, PinchZoomsBetweenOneAndFour) {
    struct Case {
        float from, to, scale;
    } cases[] = {{50, 100, 2}, {40, 120, 4}, {100, 50, 2}, {100, 10, 1}};
    // One after another: 1 -> 2 -> 4 (capped from 6) -> 2 -> 1 (capped from 0.2).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to / c.from);
        pinch(Vec2(100, 50), c.from, c.to);
        EXPECT_FLOAT_EQ(content_->getScale(), c.scale);
    }
}

TEST_F(ZoomLayerTest, PinchZoomsAboutTheFingersMidpoint) {
    pinch(Vec2(50, 50), 50, 100);
    EXPECT_FLOAT_EQ(content_->getScale(), 2);
    // The midpoint (50, 50) is a quarter across and half way up the 200 x 100 content. Anchor and
    // position both move there, so at scale 2 the box runs from (-50, -50) to (350, 150) and the
    // point under the fingers stays put.
    EXPECT_EQ(content_->getAnchorPoint(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(content_->getPosition(), Vec2(50, 50));
    expectCovered();
}

TEST_F(ZoomLayerTest, PanningAZoomedContentNeverShowsAnEdge) {
    // This leaves a 400 x 200 content with its lower-left corner at (-75, -50). A pan of 30 to the
    // right fits into that margin, while 500 would open a gap on the left if it were followed in
    // full.
    pinch(Vec2(75, 50), 50, 100);
    for (Vec2 by : {Vec2(30, 0), Vec2(500, 0), Vec2(-20, 10), Vec2(-900, -900), Vec2(40, 40)}) {
        SCOPED_TRACE(::testing::Message() << by.x << "," << by.y);
        pan(by);
        expectCovered();
    }
    // A pinch after the pans zooms about its midpoint without a jump of the content under it.
    const Vec2 under = content_->convertToNodeSpace(kLayerOrigin + Vec2(100, 50));
    // The fingers keep their distance, so the scale stays and only the anchor changes. The
    // position has to make up for the new anchor, or the content would jump.
    pinch(Vec2(100, 50), 60, 60);
    EXPECT_NEAR(content_->convertToNodeSpace(kLayerOrigin + Vec2(100, 50)).x, under.x, 0.01f);
    EXPECT_NEAR(content_->convertToNodeSpace(kLayerOrigin + Vec2(100, 50)).y, under.y, 0.01f);
}

TEST_F(ZoomLayerTest, FingersStartingTogetherKeepTheScale) {
    pinch(Vec2(100, 50), 50, 100);
    // A starting distance of 0 gives no usable ratio, since 80 / 0 is not finite, so the scale of
    // the first pinch must survive.
    pinch(Vec2(100, 50), 0, 80); // both fingers began on one point
    EXPECT_FLOAT_EQ(content_->getScale(), 2);
    const Vec2 anchor = content_->getAnchorPoint();
    // NaN is the one float value that differs from itself.
    EXPECT_TRUE(anchor.x == anchor.x && anchor.y == anchor.y); // no NaN
    expectCovered();
}

TEST_F(ZoomLayerTest, UserDataMarksTouchesThatHaveNotMovedYet) {
    began(1, Vec2(300, 480));
    // The pointer carries the number 1 as a flag and is no address, so it must not be
    // dereferenced.
    EXPECT_EQ(content_->getUserData(), reinterpret_cast<void*>(std::uintptr_t{1}));
    moved(1, Vec2(310, 480));
    EXPECT_EQ(content_->getUserData(), nullptr);
    ended(1, Vec2(310, 480));
}

TEST_F(ZoomLayerTest, ListensBehindTheSceneUntilItGoes) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    const std::size_t before = dispatcher->getListenerCount();
    Node* other = Node::create();
    other->setContentSize(Size(10, 10));
    ZoomLayer::create(other); // never added: gone with the frame's autorelease pool
    // The listener is registered by create itself, before the layer has a parent, so destroying
    // the layer has to remove it.
    EXPECT_EQ(dispatcher->getListenerCount(), before + 1);
    step();
    EXPECT_EQ(dispatcher->getListenerCount(), before);
    tap(Vec2(300, 480));
    EXPECT_EQ(behindBegan(), 1); // all-at-once listeners claim nothing
}

} // namespace
