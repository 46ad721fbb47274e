/*
 * Drives a 40 x 40 CGSprite with simulated touches and checks what it reports, where it ends up
 * and which touches reach what lies behind it. The fixture's callbacks store events as integers,
 * so a whole gesture is compared as one list: 0 for the start, 3 for a move, 4 and then 5 or 6 for
 * a release inside or outside the box, 7 for a cancel, 2 for a long touch and 1 for a click.
 * Clicks and long touches depend on time, so tests step frames to let them arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PeripheryTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "widgets/periphery/CGSprite.h"

using namespace engine;
using namespace gltest;
using periphery_test::framesFor;

namespace {

using Type = CGSprite::TouchEventType;
using RectType = CGSprite::RectEventType;

// A 40 x 40 picture at (200, 200), anchored at its centre: its box is (180..220, 180..220).
constexpr float kSide = 40.0f;
const Vec2 kCentre(200, 200);

class CGSpriteTest : public periphery_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the rest
        // would run in a skipped test.
        if (IsSkipped()) return;
        // Left half alpha 15, right half alpha 16: one step either side of the pixel test's threshold.
        picture_ = writePicture("sprite.png", 40, 40,
                                [](int x, int) { return Color4B(255, 0, 0, x < 20 ? 15 : 16); });
        sprite_ = CGSprite::create(picture_);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use
        // sprite_ without a null check.
        ASSERT_NE(sprite_, nullptr);
        sprite_->setPosition(kCentre);
        sprite_->touchCallback = [this](CGSprite*, Type type, Touch* touch) {
            events_.push_back(static_cast<int>(type));
            // Only whether a touch was passed is kept, so no Touch pointer outlives the callback.
            touches_.push_back(touch != nullptr);
        };
        scene()->addChild(sprite_);
    }

    // Called only by tests that want rect events; the others leave rectCallback unset.
    void recordRects() {
        sprite_->rectCallback = [this](CGSprite*, int id, RectType type) {
            rects_.emplace_back(id, static_cast<int>(type));
        };
    }

    std::string picture_;
    CGSprite* sprite_ = nullptr;
    std::vector<int> events_;
    std::vector<bool> touches_;
    std::vector<std::pair<int, int>> rects_;
};

TEST_F(CGSpriteTest, ClaimsAndSwallowsOnlyTouchesInItsBox) {
    struct Case {
        Vec2 at;
        bool claimed;
    } cases[] = {
        {Vec2(200, 200), true}, {Vec2(181, 219), true}, {Vec2(100, 100), false}, {Vec2(221, 200), false}};
    // (181, 219) lies one point inside a corner, (221, 200) one point past the right edge.
    for (const Case& c : cases) expectTapClaimed(c.at, c.claimed, events_);
}

TEST_F(CGSpriteTest, OffOrHiddenTakesNoTouch) {
    sprite_->setEventAble(false);
    tap(kCentre);
    // Switched on again first, so that being hidden is the only reason the second tap goes
    // through.
    sprite_->setEventAble(true);
    sprite_->setVisible(false);
    tap(kCentre);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(behindBegan(), 2);
}

TEST_F(CGSpriteTest, PixelTestClaimsFromAlphaSixteen) {
    sprite_->setPixelAble(true);
    // Columns 0..19 of the picture have alpha 15, 20..39 alpha 16; the box's far edges lie just past the
    // last column and row.
    struct Case {
        Vec2 at;
        bool claimed;
    } cases[] = {{Vec2(190, 200), false},
                 {Vec2(210, 200), true},
                 {Vec2(220, 200), false},
                 {Vec2(210, 180), false},
                 {Vec2(219.5f, 180.5f), true}};
    // x 190 is column 10 (alpha 15) and x 210 column 30 (alpha 16). Rows count down from the top,
    // so y 180 would be row 40, one past the last, while (219.5, 180.5) still falls in column 39,
    // row 39.
    for (const Case& c : cases) expectTapClaimed(c.at, c.claimed, events_);
}

// A click comes only after a short touch is over, a long touch while the finger is still down. The
// 15-frame hold is too long for the one and too short for the other, so it ends with neither.
TEST_F(CGSpriteTest, ClickAndLongTouchByHowLongTheFingerStays) {
    struct Case {
        const char* name;
        int heldFrames;
        std::vector<int> expected;
    } cases[] = {
        {"tap", 0, {0, 4, 5, 1}},
        {"released between click and long touch", 15, {0, 4, 5}},
        {"held", framesFor(0.4f), {0, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events_.clear();
        began(1, kCentre);
        step(c.heldFrames);
        ended(1, kCentre);
        // The wait gives a delayed click time to arrive, and would also expose a late long touch
        // after the release.
        step(framesFor(0.4f));
        EXPECT_EQ(events_, c.expected);
    }
}

TEST_F(CGSpriteTest, ClickAndLongTouchCarryNoTouch) {
    began(1, kCentre);
    step(framesFor(0.4f));
    ended(1, kCentre);
    tap(kCentre);
    step(framesFor(0.15f));
    // Fatal on mismatch, because the flags below are matched to these events by index: the two
    // false entries are the 2 at index 1 and the 1 at index 7.
    ASSERT_EQ(events_, (std::vector<int>{0, 2, 4, 5, 0, 4, 5, 1}));
    EXPECT_EQ(touches_, (std::vector<bool>{true, false, true, true, true, true, true, false}));
}

// Five moves of 4 points carry the sprite 20 points. The 2 comes after all five 3s, so moving does
// not call off a long touch.
TEST_F(CGSpriteTest, LongTouchFiresWhileDraggingAndADragIsNoClick) {
    began(1, kCentre);
    for (int i = 1; i <= 5; ++i) {
        step(1);
        moved(1, kCentre + Vec2(4.0f * i, 0));
    }
    step(framesFor(0.4f));
    ended(1, kCentre + Vec2(20, 0));
    step(framesFor(0.15f));
    EXPECT_EQ(sprite_->getPosition(), kCentre + Vec2(20, 0));
    EXPECT_EQ(events_, (std::vector<int>{0, 3, 3, 3, 3, 3, 2, 4, 5}));
}

// No frame passes between press and release, so only the distance can rule out the click. The
// release still gives 5, not 6, because the sprite followed the finger and its box is under it.
TEST_F(CGSpriteTest, QuickDragReleasedFarAwayIsNoClick) {
    began(1, kCentre);
    moved(1, kCentre + Vec2(30, 0));
    ended(1, kCentre + Vec2(30, 0));
    step(framesFor(0.4f));
    EXPECT_EQ(events_, (std::vector<int>{0, 3, 4, 5}));
}

TEST_F(CGSpriteTest, ReleaseOutsideItsBoxAndCancel) {
    // Not draggable, the sprite stays where it was, so each touch also counts as a click once it is over,
    // whether it ended far away or was cancelled.
    sprite_->setDragAble(false);
    began(1, kCentre);
    moved(1, Vec2(400, 400));
    ended(1, Vec2(400, 400));
    // Lets the first touch's click arrive before the second touch starts; the expected list has
    // that 1 ahead of the second 0.
    step(framesFor(0.4f));
    began(1, kCentre);
    cancelled(1, kCentre);
    step(framesFor(0.4f));
    EXPECT_EQ(sprite_->getPosition(), kCentre);
    // The first touch gives 6 since (400, 400) is outside the unmoved box; the cancelled one gives
    // 7 with no 4, 5 or 6.
    EXPECT_EQ(events_, (std::vector<int>{0, 3, 4, 6, 1, 0, 7, 1}));
}

TEST_F(CGSpriteTest, DragPointJumpsUnderTheFingerEvenWhenNotDraggable) {
    sprite_->setDragPoint(Vec2(0.5f, 0.5f));
    sprite_->setDragAble(false);
    began(1, Vec2(210, 190));
    EXPECT_EQ(sprite_->getPosition(), Vec2(210, 190));
    moved(1, Vec2(300, 300));
    EXPECT_EQ(sprite_->getPosition(), Vec2(210, 190));
    ended(1, Vec2(300, 300));

    // Draggable, the picture's lower-left corner follows the finger's previous place.
    sprite_->setDragAble(true);
    sprite_->setDragPoint(Vec2(0, 0));
    // The sprite was left at (210, 190), so this point is inside its box. Its lower-left corner
    // jumps to (205, 205), which puts the centre 20 further each way.
    began(1, Vec2(205, 205));
    EXPECT_EQ(sprite_->getPosition(), Vec2(225, 225));
    moved(1, Vec2(215, 205));
    moved(1, Vec2(230, 210));
    // One move behind: the corner is at the finger's previous place (215, 205), so the centre is
    // at (235, 225), not (250, 230).
    EXPECT_EQ(sprite_->getPosition(), Vec2(235, 225));
}

// With count 2 the moves inside the rect are tallied and every third one responds; with count 0
// each one does.
TEST_F(CGSpriteTest, ResponseEveryCountPlusOneMovesInsideARect) {
    recordRects();
    sprite_->addResponseRect(Rect(300, 100, 200, 200));
    struct Case {
        int count;
        std::vector<int> responseMoves;
    } cases[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {2, {3, 6, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // The previous case leaves the sprite at (100, 200), where a touch at kCentre would miss
        // it.
        sprite_->setPosition(kCentre);
        sprite_->setResponsCount(c.count);
        began(1, kCentre);
        // Move 1 brings the response point (the centre) into the rect; the rest stay inside.
        std::vector<int> responses;
        for (int i = 1; i <= 9; ++i) {
            // Emptied before each move, so that a response is credited to the move that caused it.
            rects_.clear();
            // Move 1 lands on x 300, exactly the rect's left edge, which counts as inside.
            moved(1, Vec2(299.0f + i, 200));
            for (const auto& r : rects_) {
                if (r.second == static_cast<int>(RectType::RESPONSE)) responses.push_back(i);
            }
        }
        // Leaves the rect before letting go, so the next case enters it afresh.
        moved(1, Vec2(100, 200));
        ended(1, Vec2(100, 200));
        EXPECT_EQ(responses, c.responseMoves);
    }
}

TEST_F(CGSpriteTest, RectEventsEnterMoveLeaveAndRelease) {
    recordRects();
    // A high count and a close distance of 0 keep response and closeness events out of the list.
    sprite_->setResponsCount(100);
    sprite_->setCloseDistance(0);
    sprite_->addResponseRect(Rect(0, 0, 50, 50));
    sprite_->addResponseRect(Rect(300, 100, 200, 200));
    began(1, kCentre);
    moved(1, Vec2(350, 200)); // in rect 1
    moved(1, Vec2(360, 200)); // still in it
    moved(1, Vec2(200, 600)); // out
    moved(1, Vec2(400, 150)); // in again
    ended(1, Vec2(400, 150));
    // Ids follow the order of adding, from 0. Entering reports 0 and, in the same move, 1; leaving
    // reports 4 and a release inside 3.
    const std::vector<std::pair<int, int>> expected = {{1, 0}, {1, 1}, {1, 1}, {1, 4},
                                                       {1, 0}, {1, 1}, {1, 3}};
    EXPECT_EQ(rects_, expected);
}

TEST_F(CGSpriteTest, CloseAndNotCloseByTheCentresDistance) {
    recordRects();
    sprite_->setResponsCount(100);
    sprite_->addResponseRect(Rect(380, 180, 40, 40)); // centre (400, 200)
    began(1, kCentre);
    moved(1, Vec2(340, 200)); // 60 away: not close
    moved(1, Vec2(355, 200)); // 45 away: close
    moved(1, Vec2(356, 200));
    moved(1, Vec2(300, 200)); // 100 away
    ended(1, Vec2(300, 200));
    // Closeness is reported on change only: 5 at 45 points, nothing more at 44, then 6 at 100. The
    // centre stays left of x 380, so the rect is never entered.
    const std::vector<std::pair<int, int>> expected = {{0, 5}, {0, 6}};
    EXPECT_EQ(rects_, expected);
    EXPECT_EQ(sprite_->isContainRect(), -1);
}

// The drag ends inside the rect with no callback set, and looking up the rect by position still
// works.
TEST_F(CGSpriteTest, NoRectEventsWithoutARectCallback) {
    sprite_->addResponseRect(Rect(300, 100, 200, 200));
    drag(kCentre, Vec2(400, 200), 5);
    EXPECT_TRUE(rects_.empty());
    EXPECT_EQ(sprite_->isInRect(sprite_->getJudgePosition()), 0);
}

TEST_F(CGSpriteTest, DuplicateRectIsRefusedWithOneLogLine) {
    LogCapture log;
    sprite_->addResponseRect(Rect(1, 2, 3, 4));
    sprite_->addResponseRect(Rect(1, 2, 3, 4));
    EXPECT_EQ(log.count("This rect is already exist. Please do not add it again!"), 1);
    EXPECT_TRUE(sprite_->isContainRect(Rect(1, 2, 3, 4)));
    EXPECT_EQ(sprite_->isInRect(Vec2(2, 3)), 0);
    EXPECT_EQ(sprite_->isInRect(Vec2(20, 30)), -1);
}

TEST_F(CGSpriteTest, RemovingARectRenumbersTheNodesAbove) {
    Node* nodes[3];
    for (int i = 0; i < 3; ++i) {
        nodes[i] = Node::create();
        nodes[i]->setContentSize(Size(10, 10));
        nodes[i]->setPosition(100.0f * i, 0);
        scene()->addChild(nodes[i]);
        sprite_->addResponseRectByNode(nodes[i]);
    }
    // Were it added, it would take id 3 and shift what the removals below leave behind.
    sprite_->addResponseRectByNode(nodes[1]); // a duplicate is skipped
    EXPECT_TRUE(sprite_->isContainRect(Rect(100, 0, 10, 10)));
    sprite_->removeRectById(0);
    EXPECT_EQ(sprite_->getRectNodeById(0), nodes[1]);
    EXPECT_EQ(sprite_->getRectNodeById(1), nodes[2]);
    EXPECT_EQ(sprite_->getRectNodeById(2), nullptr);
    EXPECT_EQ(sprite_->isInRect(Vec2(105, 5)), 0);
    EXPECT_EQ(sprite_->isInRect(Vec2(5, 5)), -1);

    // Drops only the link to the node; the rect stays and keeps its id.
    sprite_->removeRectNodeById(0);
    EXPECT_EQ(sprite_->getRectNodeById(0), nullptr);
    EXPECT_EQ(sprite_->isInRect(Vec2(105, 5)), 0);
    // No rect has id 7, so nothing changes.
    sprite_->removeRectById(7);
    EXPECT_EQ(sprite_->isInRect(Vec2(205, 5)), 1);
    sprite_->removeAllRect();
    EXPECT_EQ(sprite_->isInRect(Vec2(205, 5)), -1);
}

TEST_F(CGSpriteTest, ClampPutsADropBeyondTheLeftEdgeBackAtZero) {
    sprite_->setNeedAdjustPostion(true);
    drag(kCentre, Vec2(0, 200), 4); // half the picture beyond the left edge
    EXPECT_EQ(sprite_->getPosition(), Vec2(20, 200));

    // An offset lets it stand that far beyond; the far edges clamp too.
    sprite_->setAdjustPosOffset(10, 0, 0, 5);
    drag(Vec2(20, 200), Vec2(700, 1000), 4);
    // Without offsets the far limits for the centre are 620 and 940; the fourth value adds 5 on
    // the right, the first adds 10 at the top.
    EXPECT_EQ(sprite_->getPosition(), Vec2(640 - 20 + 5, 960 - 20 + 10));
}

TEST_F(CGSpriteTest, JudgePositionIsTheResponsePointInTheWorld) {
    Node* holder = Node::create();
    holder->setPosition(100, 50);
    scene()->addChild(holder);
    CGSprite* held = CGSprite::create(picture_);
    held->setPosition(10, 10);
    held->setResponsePoint(Vec2(1, 1));
    holder->addChild(held);
    // Parent position, own position and half a side from the centre to the upper-right corner add
    // up.
    EXPECT_EQ(held->getJudgePosition(), Vec2(100 + 10 + 20, 50 + 10 + 20));
}

TEST_F(CGSpriteTest, ChangedPictureIsDecodedAgainEvenWithThePixelTestOff) {
    const std::string opaque = writePicture("opaque.png", 20, 20, kRed);
    sprite_->setTextureAndImage(opaque);
    EXPECT_EQ(sprite_->getContentSize(), Size(20, 20));
    sprite_->setPixelAble(true);
    // Hits column 10 of the new picture. The old one has alpha 15 there and would let the tap
    // through, so this shows that the new pixels are tested.
    tap(kCentre);
    EXPECT_EQ(events_, (std::vector<int>{0, 4, 5}));

    // A picture that cannot be loaded changes neither what is shown nor what is tested.
    sprite_->setTextureAndImage(scratchFolder() + "missing.png");
    EXPECT_EQ(sprite_->getContentSize(), Size(20, 20));
    EXPECT_TRUE(sprite_->isTouchInImage(Vec2(5, 5)));
}

TEST_F(CGSpriteTest, PixelTestStaysInsideAPictureSmallerThanTheSprite) {
    // A content box larger than the decoded picture: points beyond the picture miss, never read past it.
    sprite_->setContentSize(Size(80, 80));
    EXPECT_FALSE(sprite_->isTouchInImage(Vec2(60, 70)));
    EXPECT_FALSE(sprite_->isTouchInImage(Vec2(30, 10)));
    // Rows count from the top of the 80-high box: y 50 is row 30, inside the 40 rows, while y 10
    // is row 70 and misses.
    EXPECT_TRUE(sprite_->isTouchInImage(Vec2(30, 50)));
    EXPECT_FALSE(sprite_->isTouchInImage(Vec2(-1, 50)));
}

TEST_F(CGSpriteTest, MissingPictureGivesNoSprite) {
    EXPECT_EQ(CGSprite::create(scratchFolder() + "missing.png"), nullptr);
}

} // namespace
