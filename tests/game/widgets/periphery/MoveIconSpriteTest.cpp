/*
 * Checks MoveIconSprite, which jumps under a touch anywhere on the screen and lets that touch
 * through as well. Its events are recorded as integers: 1 for a move, 2 and then 3 or 4 for a
 * release inside or outside its box, 5 for a cancel; the start of a touch reports nothing. Rect
 * events are stored as pairs of rect id and type.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PeripheryTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "widgets/periphery/MoveIconSprite.h"

using namespace engine;
using namespace gltest;

namespace {

using Type = MoveIconSprite::TouchEventType;
using RectType = MoveIconSprite::RectEventType;

class MoveIconSpriteTest : public periphery_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        // Left out of the scene here, because one test checks the icon before it goes on stage;
        // each test adds it itself.
        icon_ = MoveIconSprite::create(writePicture("icon.png", 20, 20, kGreen));
        ASSERT_NE(icon_, nullptr);
        icon_->setPosition(100, 100);
        icon_->touchCallback = [this](MoveIconSprite*, Type type) {
            events_.push_back(static_cast<int>(type));
        };
        icon_->rectCallback = [this](MoveIconSprite*, int id, RectType type) {
            rects_.emplace_back(id, static_cast<int>(type));
        };
    }

    MoveIconSprite* icon_ = nullptr;
    std::vector<int> events_;
    std::vector<std::pair<int, int>> rects_;
};

TEST_F(MoveIconSpriteTest, JumpsUnderAnyTouchAndLetsItThrough) {
    scene()->addChild(icon_);
    began(1, Vec2(500, 700));
    EXPECT_EQ(icon_->getPosition(), Vec2(500, 700));
    EXPECT_EQ(behindBegan(), 1);
    EXPECT_TRUE(events_.empty());
    moved(1, Vec2(510, 690));
    EXPECT_EQ(icon_->getPosition(), Vec2(510, 690));
    ended(1, Vec2(510, 690));
    began(1, Vec2(10, 10));
    cancelled(1, Vec2(10, 10));
    EXPECT_EQ(events_, (std::vector<int>{1, 2, 3, 5}));
}

TEST_F(MoveIconSpriteTest, ReleaseOutsideItsBoxWhenNotDraggable) {
    scene()->addChild(icon_);
    icon_->setDragAble(false);
    began(1, Vec2(300, 300));
    moved(1, Vec2(400, 300));
    ended(1, Vec2(400, 300));
    // Dragging off stops only the following: the icon still jumped to the first touch. Its box is
    // then 290..310, so the release at x 400 gives 4, and the move gives no 1.
    EXPECT_EQ(icon_->getPosition(), Vec2(300, 300));
    EXPECT_EQ(events_, (std::vector<int>{2, 4}));
}

TEST_F(MoveIconSpriteTest, EventsOffClaimsNothing) {
    scene()->addChild(icon_);
    icon_->setEventAble(false);
    tap(Vec2(300, 300));
    EXPECT_EQ(icon_->getPosition(), Vec2(100, 100));
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(behindBegan(), 1);
}

TEST_F(MoveIconSpriteTest, ResponsePointIsTheAnchorOnceOnStage) {
    EXPECT_EQ(icon_->getResponsePoint(), Vec2(0, 0));
    Node* holder = Node::create();
    holder->setPosition(40, 30);
    scene()->addChild(holder);
    holder->addChild(icon_);
    EXPECT_EQ(icon_->getResponsePoint(), Vec2(0.5f, 0.5f));
    // The anchor is the centre, so the point is the parent's (40, 30) plus the icon's (100, 100).
    EXPECT_EQ(icon_->getJudgePosition(), Vec2(140, 130));
}

TEST_F(MoveIconSpriteTest, RectEventsAndResponses) {
    scene()->addChild(icon_);
    LogCapture log;
    // With count 1 every second move inside the rect responds.
    icon_->setResponsCount(1);
    icon_->addResponseRect(Rect(200, 200, 100, 100));
    icon_->addResponseRect(Rect(200, 200, 100, 100));
    EXPECT_EQ(log.count("This rect is already exist. Please do not add it again!"), 1);
    began(1, Vec2(150, 250));
    moved(1, Vec2(210, 250)); // in: entered, moved inside
    moved(1, Vec2(220, 250)); // moved inside, response (second move inside)
    moved(1, Vec2(400, 250)); // out
    moved(1, Vec2(250, 250)); // in again
    ended(1, Vec2(250, 250));
    // All pairs carry id 0, as the refused duplicate got no id. The moves give 0 and 1, then 1 and
    // 2, then 4, then 0 and 1; the release inside ends with 3.
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {0, 1}, {0, 2},
                                                       {0, 4}, {0, 0}, {0, 1}, {0, 3}};
    EXPECT_EQ(rects_, expected);
}

} // namespace
