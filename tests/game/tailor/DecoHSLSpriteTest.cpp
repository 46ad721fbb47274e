/*
 * Drives DecoHSLSprite with simulated fingers on a GL scene and checks which sticker takes a
 * touch, how it drags, scales and turns, and when it asks to be deleted. One helper builds the
 * stickers and wires their callbacks to vectors of the fixture, so a test can tell which sticker
 * was selected or wants to go. A listener placed behind the stickers counts the touches they leave
 * unclaimed. The hold is a static flag shared by all stickers, so it is cleared before a test
 * starts, and a second sticker can be picked up only after the first one is let go.
 */
#include "tailor/DecoHSLSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/GLTestSupport.h"

using namespace engine;

namespace {

// 120 x 120 stickers anchored at their centre: one at (200, 300) covers x 140..260 and y 240..360.
const Vec2 kFirst(200, 300);
// Covers x 390..510, clear of the first sticker's 140..260, so a finger on one centre cannot hit
// the other.
const Vec2 kSecond(450, 300);

class DecoHSLSpriteTest : public gltest::GLSceneTest {
protected:
    void SetUp() override {
        gltest::GLSceneTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for here before anything is created.
        if (IsSkipped()) return;
        // Static, so it outlives a test. AStickerTakenAwayWhileHeldLetsGoOfTheHold ends with
        // finger 2 still down, and a flag left set would stop the next test's first pick-up.
        DecoHSLSprite::isHasDecoSelect = false;
        file_ = writePicture("deco.png", 120, 120, gltest::kRed);
        behind_ = EventListenerTouchOneByOne::create();
        // Returning false leaves the touch unclaimed, so the listener only counts touch starts and
        // gets no moves or ends.
        behind_->onTouchBegan = [this](Touch*, Event*) {
            ++reachedBehind_;
            return false;
        };
        // Priority 2 places it after the stickers: a touch that one of them claims leaves the
        // count as it was.
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(behind_.get(), 2);
    }
    void TearDown() override {
        behind_ = nullptr;
        gltest::GLSceneTest::TearDown();
    }
    /// A sticker on the scene (or `parent`) at `at`, listening, that counts its callbacks.
    DecoHSLSprite* sticker(Vec2 at, Node* parent = nullptr) {
        DecoHSLSprite* deco = DecoHSLSprite::create(file_);
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_NE(deco, nullptr);
        deco->setPosition(at);
        // The callbacks only note the pointer. A deletion request therefore leaves the sticker on
        // the scene, and the test itself has to remove it.
        deco->deleteCallback = [this](Ref* which) { deleted_.push_back(which); };
        deco->selectCallback = [this](Ref* which) { selected_.push_back(which); };
        (parent ? parent : scene())->addChild(deco);
        deco->setTouchEnable(true);
        return deco;
    }
    /// Fingers 1 and 2 down `distance` apart across `centre`.
    void pinchFrom(Vec2 centre, float distance) {
        // For a centre of (200, 300) and a distance of 100 the fingers land on x 150 and 250, both
        // on the sticker. Above 120 they would fall outside it.
        began(1, centre - Vec2(distance / 2, 0));
        began(2, centre + Vec2(distance / 2, 0));
    }

    std::string file_;
    RefPtr<EventListenerTouchOneByOne> behind_;
    int reachedBehind_ = 0;
    // Both vectors hold bare pointers in call order. They are compared by identity and keep no
    // sticker alive.
    std::vector<Ref*> deleted_;
    std::vector<Ref*> selected_;
};

TEST_F(DecoHSLSpriteTest, OnlyOneStickerIsHeldAtATime) {
    DecoHSLSprite* first = sticker(kFirst);
    DecoHSLSprite* second = sticker(kSecond);
    began(1, kFirst);
    EXPECT_TRUE(DecoHSLSprite::isHasDecoSelect);
    EXPECT_EQ(selected_, std::vector<Ref*>{first});
    EXPECT_TRUE(first->getGhost()->isVisible());
    // A finger on the other sticker does not pick it up; the held one takes it as its second finger.
    began(2, kSecond);
    EXPECT_EQ(second->getTouchCount(), 0u);
    EXPECT_EQ(first->getTouchCount(), 2u);
    EXPECT_EQ(selected_.size(), 1u);
    ended(1, kFirst);
    ended(2, kSecond);
    EXPECT_FALSE(DecoHSLSprite::isHasDecoSelect);
    EXPECT_FALSE(first->getGhost()->isVisible());
    began(3, kSecond);
    EXPECT_EQ(second->getTouchCount(), 1u);
    EXPECT_EQ(selected_, (std::vector<Ref*>{first, second}));
    // All three touches were claimed, including finger 2, which landed on a sticker that did not
    // pick it up.
    EXPECT_EQ(reachedBehind_, 0);
    ended(3, kSecond);
}

TEST_F(DecoHSLSpriteTest, OneFingerDragsAndTheGhostShowsWhileHeld) {
    DecoHSLSprite* deco = sticker(kFirst);
    // Covers the whole stage, so the release below asks for no deletion. With the default empty
    // rect it would.
    deco->setactiveRect(Rect(0, 0, 640, 960));
    began(1, kFirst + Vec2(10, 0));
    // The anchor moved under the finger without moving the picture.
    EXPECT_EQ(deco->getPosition(), kFirst + Vec2(10, 0));
    // The position is now x 210, yet the left edge is still 200 - 60 = 140: the anchor took up the
    // 10 points.
    EXPECT_NEAR(deco->getBoundingBox().origin.x, 140, 0.01);
    moved(1, kFirst + Vec2(40, -20));
    // With the anchor under the finger, the position equals the finger's own point for the rest of
    // the drag.
    EXPECT_EQ(deco->getPosition(), kFirst + Vec2(40, -20));
    EXPECT_TRUE(deco->getGhost()->isVisible());
    ended(1, kFirst + Vec2(40, -20));
    EXPECT_FALSE(deco->getGhost()->isVisible());
    EXPECT_TRUE(deleted_.empty());
    // Outside the sticker nothing is claimed.
    tap(Vec2(600, 900));
    EXPECT_EQ(reachedBehind_, 1);
}

TEST_F(DecoHSLSpriteTest, APinchScalesWithinItsLimits) {
    struct Case {
        float maxScale;
        float endDistance;
        float expected;
    };
    // The scale is the end distance over the starting 100, held between 0.3 and the maximum. 10
    // gives 0.1 and is raised to 0.3, 80 gives 0.8, 500 gives 5 and is cut to 1.2, and 150 passes
    // as 1.5 once the maximum is 2.
    const Case cases[] = {{1.2f, 10, 0.3f}, {1.2f, 80, 0.8f}, {1.2f, 120, 1.2f}, {1.2f, 500, 1.2f}, {2.0f, 150, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endDistance);
        DecoHSLSprite* deco = sticker(kFirst);
        deco->setMaxScale(c.maxScale);
        pinchFrom(kFirst, 100);
        // Finger 1 stays 50 left of the centre, so placing finger 2 at the end distance minus 50
        // makes the gap exactly the end distance.
        moved(2, kFirst + Vec2(c.endDistance - 50, 0));
        EXPECT_FLOAT_EQ(deco->getScale(), c.expected);
        ended(1, kFirst);
        ended(2, kFirst);
        // The next case puts its sticker on the same spot, so this one has to be gone before the
        // fingers come down again.
        deco->removeFromParent();
    }
}

TEST_F(DecoHSLSpriteTest, FingersThatStartTogetherTurnButKeepTheScale) {
    DecoHSLSprite* deco = sticker(kFirst);
    began(1, kFirst);
    // Both fingers on one point make a starting distance of zero, from which no ratio can be
    // formed. The scale must stay 1 while the turn still works.
    began(2, kFirst);
    moved(2, kFirst + Vec2(0, 60));
    EXPECT_FLOAT_EQ(deco->getScale(), 1.0f);
    EXPECT_NEAR(deco->getRotation(), -90.0f, 0.01f);
    // A turn of the fingers turns the sticker the other way round from the angle it started at.
    ended(1, kFirst);
    ended(2, kFirst);
    pinchFrom(kFirst, 100);
    // Finger 1 rests at (150, 300) and finger 2 goes from (250, 300) to (150, 400). The gap stays
    // 100, so the scale stays 1, while the direction turns by 90 degrees on top of the -90 already
    // there.
    moved(2, kFirst + Vec2(-50, 100));
    EXPECT_NEAR(deco->getRotation(), -90.0f - 90.0f, 0.01f);
    EXPECT_NEAR(deco->getScale(), 1.0f, 0.001f);
}

TEST_F(DecoHSLSpriteTest, AReleaseOutsideTheActiveRectAsksForDeletionOnce) {
    struct Case {
        Rect active;
        std::size_t deletions;
    };
    // The sticker covers x 140..260 and y 240..360. The first rect lies inside that, the last one
    // starts beyond its upper right corner.
    const Case cases[] = {
        {Rect(150, 250, 20, 20), 0},  // overlapping the sticker
        {Rect(), 1},                  // the default: nothing at the origin
        {Rect(400, 600, 100, 100), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active.origin.x);
        deleted_.clear();
        DecoHSLSprite* deco = sticker(kFirst);
        deco->setactiveRect(c.active);
        pinchFrom(kFirst, 60);
        ended(1, kFirst);
        // Lifting one of two fingers decides nothing; the question of deletion comes up with the
        // last one.
        EXPECT_TRUE(deleted_.empty());
        ended(2, kFirst);
        EXPECT_EQ(deleted_.size(), c.deletions);
        // The size check above does not stop the test, so an empty vector must not be indexed
        // here.
        if (c.deletions) {
            EXPECT_EQ(deleted_[0], deco);
        }
        // The sticker never removes itself.
        EXPECT_EQ(deco->getParent(), scene());
        deco->removeFromParent();
    }
}

TEST_F(DecoHSLSpriteTest, ACancelledHoldHidesTheGhostAndDeletesNothing) {
    DecoHSLSprite* deco = sticker(kFirst);
    began(1, kFirst);
    // The active rect is still the default empty one, where an ordinary release would ask for
    // deletion. The empty list shows that a cancel does not take that path.
    cancelled(1, kFirst);
    EXPECT_FALSE(DecoHSLSprite::isHasDecoSelect);
    EXPECT_FALSE(deco->getGhost()->isVisible());
    EXPECT_TRUE(deleted_.empty());
}

TEST_F(DecoHSLSpriteTest, AStickerTakenAwayWhileHeldLetsGoOfTheHold) {
    DecoHSLSprite* held = sticker(kFirst);
    DecoHSLSprite* other = sticker(kSecond);
    began(1, kFirst);
    ASSERT_TRUE(DecoHSLSprite::isHasDecoSelect);
    // Finger 1 is not lifted, so the removal itself has to clear the shared flag. Otherwise no
    // other sticker could be picked up.
    held->removeFromParent();
    EXPECT_FALSE(DecoHSLSprite::isHasDecoSelect);
    began(2, kSecond);
    EXPECT_EQ(other->getTouchCount(), 1u);
}

TEST_F(DecoHSLSpriteTest, TouchesWaitForVisibleParentsAndAnEnabledSticker) {
    Layer* layer = Layer::create();
    scene()->addChild(layer);
    DecoHSLSprite* deco = sticker(kFirst, layer);
    layer->setVisible(false);
    tap(kFirst);
    // A touch the sticker refuses goes on to the listener behind. The count rises for the hidden
    // parent and for the disabled sticker, then stays at 2 once both are in order.
    EXPECT_EQ(reachedBehind_, 1);
    layer->setVisible(true);
    deco->setTouchEnable(false);
    tap(kFirst);
    EXPECT_EQ(reachedBehind_, 2);
    deco->setTouchEnable(true);
    deco->setactiveRect(Rect(0, 0, 640, 960));
    tap(kFirst);
    EXPECT_EQ(reachedBehind_, 2);
}

TEST_F(DecoHSLSpriteTest, TheViewRectCountsEveryScaleAboveTheSticker) {
    Node* holder = Node::create();
    holder->setScale(2.0f);
    scene()->addChild(holder);
    DecoHSLSprite* deco = sticker(kFirst, holder);
    deco->setScaleX(-1.0f);
    // Mirrored, the picture still spans x 140..260 and y 240..360 of its holder: doubled on the screen.
    const Rect view = deco->getViewRect();
    // The holder sits at the origin with scale 2, so the corner is 2 * 140 = 280 and 2 * 240 = 480
    // and the sides are 2 * 120 = 240. The scale of -1 must not turn the width negative.
    EXPECT_NEAR(view.origin.x, 280, 0.01);
    EXPECT_NEAR(view.origin.y, 480, 0.01);
    EXPECT_NEAR(view.size.width, 240, 0.01);
    EXPECT_NEAR(view.size.height, 240, 0.01);
}

TEST_F(DecoHSLSpriteTest, AMissingPictureGivesNoSticker) {
    // Has to exist before the create call, or the message would be logged with nothing to catch
    // it.
    LogCapture capture;
    EXPECT_EQ(DecoHSLSprite::create(scratchFolder() + "none.png"), nullptr);
    EXPECT_TRUE(capture.contains("file not found"));
}

} // namespace
