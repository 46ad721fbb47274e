/*
 * Sends touches by finger number to stickers in a live scene and checks how they scale, turn,
 * drag, shrink away and claim touches. The first finger must land on the sticker and fixes the
 * anchor it turns about; a second one may land elsewhere and turns the drag into a pinch. Touches
 * left over go to a counting listener behind the scene's nodes. The expected values come from the
 * 100 x 100 picture, so its size and the start positions hang together.
 */
#include "widgets/MoveScaleSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "game/widgets/WidgetTestSupport.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// A 100 x 100 sticker centred at (320, 480): its box covers x 270..370, y 430..530.
class MoveScaleSpriteTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        picture("sticker.png", 100, 100);
    }
    MoveScaleSprite* makeSticker(const Vec2& at = Vec2(320, 480)) {
        MoveScaleSprite* sticker = MoveScaleSprite::create("sticker.png");
        sticker->setPosition(at);
        scene()->addChild(sticker);
        return sticker;
    }
    // A listener behind everything that counts the touches that reach it.
    int* countTouchesBelow() {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Counts and claims in one expression: the counter is above zero after the increment, so
        // the result is true.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++below_ > 0; };
        scene()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
        return &below_;
    }
    // Taking a touch moves the anchor and with it the node's position, so tests follow this world
    // point instead when they ask whether the picture itself has moved.
    static Vec2 worldOfAnchor(const MoveScaleSprite* sticker) {
        return sticker->convertToWorldSpace(sticker->getAnchorPointInPoints());
    }

    int below_ = 0;
};

TEST_F(MoveScaleSpriteTest, APinchScalesWithinItsLimits) {
    struct Case {
        float distance;
        float scale;
    };
    // The fingers start 50 points apart and the scale is the new distance over the old one. 75 /
    // 50 = 1.5 is held at 1.2 and 10 / 50 = 0.2 at 0.3, while 40 / 50 = 0.8 lies within the
    // limits.
    for (const Case& c : {Case{10, 0.3f}, Case{75, 1.2f}, Case{40, 0.8f}, Case{50, 1.0f}}) {
        SCOPED_TRACE(c.distance);
        MoveScaleSprite* sticker = makeSticker();
        began(1, Vec2(320, 480));
        began(2, Vec2(370, 480));
        moved(2, Vec2(320 + c.distance, 480));
        EXPECT_FLOAT_EQ(sticker->getScale(), c.scale);
        ended(2, Vec2(320 + c.distance, 480));
        ended(1, Vec2(320, 480));
        // The next case puts its sticker in the same place, and this one would compete with it for
        // the touches.
        sticker->removeFromParent();
    }
}

TEST_F(MoveScaleSpriteTest, TwoFingersTurnItAboutWhereTheFirstLanded) {
    MoveScaleSprite* sticker = makeSticker();
    began(1, Vec2(300, 500));
    // The box starts at (270, 430), so the finger is (300 - 270) / 100 = 0.3 across and (500 -
    // 430) / 100 = 0.7 up.
    EXPECT_FLOAT_EQ(sticker->getAnchorPoint().x, 0.3f);
    EXPECT_FLOAT_EQ(sticker->getAnchorPoint().y, 0.7f);
    EXPECT_EQ(worldOfAnchor(sticker), Vec2(300, 500)) << "taking the anchor does not move the picture";
    began(2, Vec2(350, 500));
    moved(2, Vec2(300, 450));  // from the right of the first finger to below it: a quarter turn clockwise
    EXPECT_NEAR(sticker->getRotation(), 90.0f, 1e-3);
    // The second finger is 50 points from the first before and after the turn, so the scale must
    // not change.
    EXPECT_FLOAT_EQ(sticker->getScale(), 1.0f);
    EXPECT_NEAR(worldOfAnchor(sticker).distance(Vec2(300, 500)), 0.0f, 1e-3);
    ended(2, Vec2(300, 450));
    ended(1, Vec2(300, 500));
}

TEST_F(MoveScaleSpriteTest, MovesCloserThanTenPointsToTheLastHandledOneAreIgnored) {
    MoveScaleSprite* sticker = makeSticker();
    began(1, Vec2(300, 450));
    const Vec2 start = sticker->getPosition();
    moved(1, Vec2(301, 451));
    EXPECT_EQ(sticker->getPosition(), start) << "a first move within ten points stays put";
    struct Case {
        Vec2 to;
        Vec2 moveBy;
    };
    // The filter measures from the last handled point (the touch's first, (300, 450)); a handled move
    // carries the sticker the whole way from there, the ignored moves included.
    const std::vector<Case> cases = {
        {{309, 459}, {0, 0}},
        {{310, 452}, {10, 2}},
        {{315, 460}, {0, 0}},
        {{320, 480}, {10, 28}},
    };
    // The ten points are measured on each axis by itself. (309, 459) is 9 away on both and is
    // ignored, although the straight distance is about 12.7. (310, 452) reaches 10 in x and is
    // handled. From there (315, 460) is 5 and 8 away and is ignored, and (320, 480) moves the
    // sticker by the full (10, 28).
    Vec2 expected = start;
    for (const Case& c : cases) {
        moved(1, c.to);
        expected = expected + c.moveBy;
        EXPECT_EQ(sticker->getPosition(), expected) << c.to.x << "," << c.to.y;
    }
    ended(1, Vec2(320, 480));
}

TEST_F(MoveScaleSpriteTest, ItStaysUnderTheFingerInAScaledParentAndAfterAPinch) {
    engine::Node* holder = engine::Node::create();
    holder->setScale(1.5f);
    scene()->addChild(holder);
    MoveScaleSprite* sticker = MoveScaleSprite::create("sticker.png");
    sticker->setPosition(200, 300);  // (300, 450) on the screen
    holder->addChild(sticker);
    began(1, Vec2(300, 450));
    const Vec2 grabbed = worldOfAnchor(sticker);
    // Steps of 5 points are below the filter, so every second one is handled, and the last of
    // them, x = 330, is a handled one. The finger travels 30 points on the screen, which is 30 /
    // 1.5 = 20 in the parent's points.
    for (float x = 305; x <= 330; x += 5) moved(1, Vec2(x, 450));
    const Vec2 dragged = worldOfAnchor(sticker) - grabbed;
    EXPECT_NEAR(dragged.x, 30, 0.01) << "the ignored small steps count too, in the parent's points";
    EXPECT_NEAR(dragged.y, 0, 0.01);

    // A second finger pinches, lifts, and the first drags on from where it is.
    began(2, Vec2(380, 450));
    moved(2, Vec2(400, 450));
    ended(2, Vec2(400, 450));
    // Read after the pinch is over, so that only the drag that follows is measured. The first
    // finger was last handled at (330, 450), and 20 points up must move the sticker by 20 and not
    // add a jump left over from the second finger.
    const Vec2 before = worldOfAnchor(sticker);
    moved(1, Vec2(330, 470));
    const Vec2 after = worldOfAnchor(sticker) - before;
    EXPECT_NEAR(after.x, 0, 0.01);
    EXPECT_NEAR(after.y, 20, 0.01);
    ended(1, Vec2(330, 470));
}

TEST_F(MoveScaleSpriteTest, DroppedOutsideItsRectItShrinksAwayAndGoes) {
    // The default allowed rectangle spans x 139..505; the sticker's box is 100 wide.
    struct Case {
        float x;
        bool stays;
    };
    // At x 555 the box's left edge is 505 and still touches the allowed rectangle; at 556 it is
    // 506 and lies outside.
    for (const Case& c : {Case{555, true}, Case{556, false}}) {
        SCOPED_TRACE(c.x);
        engine::LogCapture log;
        // The sticker takes itself out of the scene after shrinking. This reference keeps the
        // object alive, so its parent can still be read afterwards.
        engine::RefPtr<MoveScaleSprite> sticker = makeSticker(Vec2(c.x, 480));
        tap(Vec2(c.x, 480));
        // 0.1 s falls inside the shrinking: the scale is already below 1 but the sticker is still
        // in the scene. By 0.25 s it has left.
        runFor(0.1f);
        EXPECT_EQ(sticker->getParent() != nullptr, true);
        EXPECT_EQ(sticker->getScale() < 1.0f, !c.stays);
        runFor(0.15f);
        EXPECT_EQ(sticker->getParent() != nullptr, c.stays);
        EXPECT_EQ(log.contains(" =========== "), !c.stays);
        if (c.stays) sticker->removeFromParent();
    }
    MoveScaleSprite* inside = makeSticker(Vec2(100, 100));
    inside->setActiveRect(Rect(0, 0, 200, 200));
    tap(Vec2(100, 100));
    runFor(0.3f);
    EXPECT_NE(inside->getParent(), nullptr);
}

TEST_F(MoveScaleSpriteTest, TheGhostShowsWhileAClippedStickerIsHeld) {
    MoveScaleSprite* clipped = makeSticker();
    clipped->setIsClipe(true);
    engine::Sprite* ghost = clipped->getGhost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(clipped->getChildByTag(MoveScaleSprite::kGhostTag), ghost);
    EXPECT_EQ(ghost->getOpacity(), 60);
    EXPECT_FLOAT_EQ(ghost->getGlobalZOrder(), 1.0f);
    EXPECT_FALSE(ghost->isVisible());

    tap(Vec2(100, 100));
    EXPECT_FALSE(ghost->isVisible()) << "a touch elsewhere leaves it hidden";
    began(1, Vec2(320, 480));
    EXPECT_TRUE(ghost->isVisible());
    // Lands outside the sticker and still counts as its second finger, so lifting the first one
    // does not end the hold.
    began(2, Vec2(200, 200));
    ended(1, Vec2(320, 480));
    EXPECT_TRUE(ghost->isVisible()) << "until the last finger lifts";
    ended(2, Vec2(200, 200));
    EXPECT_FALSE(ghost->isVisible());

    // The ghost exists without clipping as well, but then a touch does not show it.
    MoveScaleSprite* plain = makeSticker(Vec2(320, 200));
    began(1, Vec2(320, 200));
    EXPECT_FALSE(plain->getGhost()->isVisible());
    ended(1, Vec2(320, 200));
}

TEST_F(MoveScaleSpriteTest, WhatItDoesNotClaimReachesTheNodesBeneath) {
    int* below = countTouchesBelow();
    MoveScaleSprite* sticker = makeSticker();
    tap(Vec2(320, 480));
    EXPECT_EQ(*below, 0) << "a held sticker swallows its touch";
    tap(Vec2(100, 100));
    EXPECT_EQ(*below, 1);

    began(1, Vec2(320, 480));
    began(2, Vec2(100, 100));
    began(3, Vec2(120, 100));
    EXPECT_EQ(sticker->getTouchCount(), 2u) << "the second finger counts wherever it lands";
    // One count is the earlier tap on the empty spot, the other the third finger. The second
    // finger landed on that same empty spot and is not counted, because the sticker took it.
    EXPECT_EQ(*below, 2) << "a third finger is not claimed";
    for (int id : {1, 2, 3}) ended(id, Vec2(100, 100));

    sticker->setIsAllowTouch(false);
    tap(Vec2(320, 480));
    EXPECT_EQ(*below, 3);
}

TEST_F(MoveScaleSpriteTest, TwoFingersOnOnePointKeepTheScale) {
    MoveScaleSprite* sticker = makeSticker();
    began(1, Vec2(320, 480));
    began(2, Vec2(320, 480));
    // The starting distance is zero, so dividing by it would give an infinite scale. The scale has
    // to stay at 1 and the angle has to stay a number.
    moved(2, Vec2(360, 480));
    EXPECT_FLOAT_EQ(sticker->getScale(), 1.0f);
    EXPECT_FALSE(std::isnan(sticker->getRotation()));
    ended(2, Vec2(360, 480));
    ended(1, Vec2(320, 480));
}

TEST_F(MoveScaleSpriteTest, ATouchedStickerComesInFrontOfItsEqualSiblings) {
    MoveScaleSprite* back = makeSticker(Vec2(300, 480));
    MoveScaleSprite* front = makeSticker(Vec2(340, 480));
    tap(Vec2(260, 480));  // on the back sticker only
    // Siblings with an equal z-order are ordered by arrival, and the later one is in front. The
    // back box covers x 250 to 350 and the front one 290 to 390, so x 260 hits one of them and x
    // 320 both.
    EXPECT_GT(back->getOrderOfArrival(), front->getOrderOfArrival());
    step();
    began(1, Vec2(320, 480));  // where both lie: the one in front now takes it
    EXPECT_EQ(back->getTouchCount(), 1u);
    EXPECT_EQ(front->getTouchCount(), 0u);
    ended(1, Vec2(320, 480));
}

} // namespace
