/*
 * Drags a FindPosSprite about and checks that it logs the position where it is released. The
 * fixture counts move and end callbacks; a click callback, once set, takes their place and keeps
 * the sprite where it is. LogCapture supplies the logged text, and behindBegan() tells whether a
 * touch was claimed.
 */
#include <gtest/gtest.h>

#include <string>

#include "PeripheryTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Scene.h"
#include "widgets/periphery/FindPosSprite.h"

using namespace engine;
using namespace gltest;

namespace {

// A 40 x 40 sprite at (100, 100), anchored at its centre.
const Vec2 kStart(100, 100);

class FindPosSpriteTest : public periphery_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        finder_ = FindPosSprite::create(writePicture("finder.png", 40, 40, kYellow));
        ASSERT_NE(finder_, nullptr);
        finder_->setPosition(kStart);
        finder_->setMoveCallback([this] { ++moves_; });
        finder_->setEndCallback([this] { ++ends_; });
        // Added with z-order 3, a value the z-order test can tell from a default of 0.
        scene()->addChild(finder_, 3);
    }

    FindPosSprite* finder_ = nullptr;
    int moves_ = 0;
    int ends_ = 0;
};

TEST_F(FindPosSpriteTest, DraggedItLogsWhereItWasDropped) {
    LogCapture log;
    drag(kStart, Vec2(251, 330), 3);
    EXPECT_EQ(finder_->getPosition(), Vec2(251, 330));
    // One callback per accepted move, and the drag makes three.
    EXPECT_EQ(moves_, 3);
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(log.contains("Vec2(251, 330)"));
    EXPECT_EQ(behindBegan(), 0);
}

TEST_F(FindPosSpriteTest, MovesBeyondTheVisibleAreaAreRefused) {
    LogCapture log;
    began(1, kStart);
    moved(1, Vec2(630, 100));
    moved(1, Vec2(650, 100)); // past x 640
    moved(1, Vec2(700, 100));
    // A refused move is dropped whole: the sprite stays at 630 instead of being pushed to the edge
    // at 640, and the move callback is not called.
    EXPECT_EQ(finder_->getPosition(), Vec2(630, 100));
    EXPECT_EQ(log.count("==== out of range ===="), 2);
    ended(1, Vec2(700, 100));
    EXPECT_EQ(moves_, 1);
}

TEST_F(FindPosSpriteTest, WithAClickCallbackItStaysPut) {
    int clicks = 0;
    finder_->setClickCallback([&] { ++clicks; });
    LogCapture log;
    drag(kStart, Vec2(200, 200), 2);
    EXPECT_EQ(finder_->getPosition(), kStart);
    // The finger travelled 100 points each way, yet the release still counts as a click.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(moves_, 0);
    EXPECT_TRUE(log.contains("Vec2(100, 100)"));
}

TEST_F(FindPosSpriteTest, ReleasePutsBackItsZOrder) {
    // Changes the z-order in mid-drag, so the release has something to undo.
    finder_->setMoveCallback([this] { finder_->setLocalZOrder(99); });
    drag(kStart, Vec2(120, 100), 1);
    EXPECT_EQ(finder_->getLocalZOrder(), 3);
}

TEST_F(FindPosSpriteTest, DisabledHiddenOrFrameMadeTakesNoTouch) {
    finder_->setEnable(false);
    tap(kStart);
    finder_->setEnable(true);
    finder_->setVisible(false);
    tap(kStart);
    // Shown and enabled again, so the next tap can miss only because of where it lands.
    finder_->setVisible(true);
    tap(Vec2(300, 300)); // outside its box
    FindPosSprite* framed =
        FindPosSprite::createWithSpriteFrame(SpriteFrame::createWithTexture(solidTexture(40, 40, kRed)));
    ASSERT_NE(framed, nullptr);
    framed->setPosition(500, 500);
    scene()->addChild(framed);
    tap(Vec2(500, 500));
    // Disabled, hidden, outside and frame-made: one touch each went through to what lies behind.
    EXPECT_EQ(behindBegan(), 4);
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(FindPosSprite::create(scratchFolder() + "missing.png"), nullptr);
    EXPECT_EQ(FindPosSprite::createWithSpriteFrame(nullptr), nullptr);
}

} // namespace
