/*
 * Loads a one-bone armature from JSON written at run time and checks its touch rectangle, drag,
 * long touch, debug box and screen clamp. Touch results come through a callback and are kept as
 * numbers: 0 opens a touch, 1 is the long touch, 2 a drag step, 3 comes with the release, followed
 * by 4 inside the rectangle or 5 outside it, and 6 is a cancel. The rectangle is in the armature's
 * own points, so it moves with the armature and need not match the picture drawn.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "PeripheryTestSupport.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/draw/LayerColor.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "widgets/periphery/CGArmature.h"

using namespace engine;
using namespace gltest;
using periphery_test::framesFor;

namespace {

using Type = CGArmature::TouchEventType;

// One bone at (100, 100) of the file showing a 20 x 20 red square: the setup box is (90..110, 90..110).
const char* const kDoll = R"({
  "format": "armature",
  "frameRate": 10,
  "bones": [{"name": "body", "x": 100, "y": 100, "displays": [{"name": "doll_red"}]}],
  "movements": [{"name": "idle", "duration": 10, "loop": true, "bones": {"body": [{"frame": 0}]}}]
})";

// The armature stands at (200, 300): its touch rect (80, 80, 40, 40) covers world (280..320, 380..420).
const Vec2 kPlace(200, 300);
const Rect kTouchRect(80, 80, 40, 40);
// The middle of the touch rect in the world, and also of the red square: 200 + 100 and 300 + 100.
const Vec2 kInRect(300, 400);

class CGArmatureTest : public periphery_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        // The frame is registered under the display name used in kDoll, which is how the bone
        // finds its picture.
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(solidTexture(20, 20, kRed)), "doll_red");
        // The JSON holds no name for the armature. The "doll" passed to create() below is the file
        // name without its extension.
        const std::string file = scratchFolder() + "doll.ExportJson";
        std::ofstream(file) << kDoll;
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(file));
        armature_ = CGArmature::create("doll", kTouchRect);
        ASSERT_NE(armature_, nullptr);
        armature_->setPosition(kPlace);
        armature_->touchCallback = [this](CGArmature*, Type type) {
            events_.push_back(static_cast<int>(type));
        };
        scene()->addChild(armature_);
    }
    void TearDown() override {
        // Both caches are singletons that outlive the test, so they are emptied to keep this doll
        // and its frame from turning up in the next one.
        ArmatureDataManager::getInstance()->removeAll();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        WidgetTest::TearDown();
    }

    CGArmature* armature_ = nullptr;
    std::vector<int> events_;
};

TEST_F(CGArmatureTest, TapInTheRectIsReportedAndDoesNotMoveByDefault) {
    began(1, kInRect);
    moved(1, kInRect + Vec2(10, 5));
    ended(1, kInRect + Vec2(10, 5));
    EXPECT_EQ(events_, (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(armature_->getPosition(), kPlace);
    // The armature claimed the touch, so nothing behind it saw a press. The move in between is not
    // reported because dragging is off.
    EXPECT_EQ(behindBegan(), 0);
}

TEST_F(CGArmatureTest, VisiblePartOutsideTheRectPassesTheTouchOn) {
    // The red square covers 90 to 110 in the armature's points and the rect now just 95 to 100.
    // 105 is therefore on the picture but outside the rect, and 97 is inside.
    armature_->setTouchRect(Rect(95, 95, 5, 5));
    tap(kPlace + Vec2(105, 105)); // on the red square, outside the small rect
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(behindBegan(), 1);
    tap(kPlace + Vec2(97, 97));
    EXPECT_EQ(events_, (std::vector<int>{0, 3, 4}));
}

TEST_F(CGArmatureTest, HiddenArmatureStillAnswers) {
    armature_->setVisible(false);
    tap(kInRect);
    EXPECT_EQ(events_, (std::vector<int>{0, 3, 4}));
}

TEST_F(CGArmatureTest, LongTouchAfterFourTenthsOfASecond) {
    struct Case {
        int heldFrames;
        std::vector<int> expected;
    } cases[] = {{18, {0, 3, 4}}, {framesFor(0.4f), {0, 1, 3, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldFrames);
        events_.clear();
        began(1, kInRect);
        step(c.heldFrames);
        ended(1, kInRect);
        // Waits the full delay again after the release, so a long-touch timer that was still
        // running would show up as an extra 1.
        step(framesFor(0.4f));
        EXPECT_EQ(events_, c.expected);
    }
}

TEST_F(CGArmatureTest, CancelGivesNoLongTouchAfterwards) {
    began(1, kInRect);
    cancelled(1, kInRect);
    step(framesFor(0.4f));
    EXPECT_EQ(events_, (std::vector<int>{0, 6}));
}

TEST_F(CGArmatureTest, ReleaseOutsideTheRect) {
    began(1, kInRect);
    moved(1, Vec2(10, 10));
    ended(1, Vec2(10, 10));
    EXPECT_EQ(events_, (std::vector<int>{0, 3, 5}));
}

TEST_F(CGArmatureTest, TheRectMovesWithTheArmature) {
    // The rect now covers x 480 to 520 in the world, so the old point misses and the same point
    // shifted by 200 hits.
    armature_->setPosition(kPlace + Vec2(200, 0));
    tap(kInRect);
    EXPECT_TRUE(events_.empty());
    tap(kInRect + Vec2(200, 0));
    EXPECT_EQ(events_, (std::vector<int>{0, 3, 4}));
}

TEST_F(CGArmatureTest, DraggingFollowsTheTouch) {
    armature_->setDragAble(true);
    began(1, kInRect);
    moved(1, kInRect + Vec2(30, -10));
    EXPECT_EQ(armature_->getPosition(), kPlace + Vec2(30, -10));
    ended(1, kInRect + Vec2(30, -10));
    EXPECT_EQ(events_, (std::vector<int>{0, 2, 3, 4}));

    // With a drag point the box's centre goes to the touch's previous place in the world.
    armature_->setAnchorPoint(Vec2(0.5f, 0.5f));
    armature_->setPosition(Vec2(300, 400));
    armature_->setDragPoint(Vec2(0.5f, 0.5f));
    began(1, Vec2(300, 400));
    moved(1, Vec2(310, 410));
    moved(1, Vec2(320, 430));
    // The second move goes to (320, 430), but the touch's previous place was (310, 410), so the
    // armature is one move behind the finger.
    EXPECT_EQ(armature_->getPosition(), Vec2(310, 410));
    ended(1, Vec2(320, 430));
}

TEST_F(CGArmatureTest, DebugBoxFollowsTheRectAndStaysWhenSwitchedOff) {
    armature_->setDebugMode(true);
    ASSERT_EQ(armature_->getChildrenCount(), 1u);
    auto* box = dynamic_cast<LayerColor*>(armature_->getChildren().at(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLocalZOrder(), 200);
    EXPECT_EQ(box->getPosition(), kTouchRect.origin);
    EXPECT_EQ(box->getContentSize(), kTouchRect.size);

    armature_->setTouchRect(Rect(0, 0, 50, 30));
    EXPECT_EQ(box->getPosition(), Vec2(0, 0));
    EXPECT_EQ(box->getContentSize(), Size(50, 30));

    // Switching off leaves the box as a child with its last size; later changes of the rect no
    // longer reach it. The pixels below still show it at 50 x 30.
    armature_->setDebugMode(false);
    armature_->setTouchRect(Rect(10, 10, 5, 5));
    EXPECT_EQ(box->getContentSize(), Size(50, 30));
    EXPECT_EQ(armature_->getChildrenCount(), 1u);

    drawFrame(scene());
    // Red at opacity 180 over black, at the world (200..250, 300..330).
    EXPECT_COLOR_NEAR(pixel(220, 310), Color4B(180, 0, 0, 255));
    // Ten points to the right of the box's edge at x 250, so the background shows.
    EXPECT_COLOR_NEAR(pixel(260, 310), kBlack);
}

TEST_F(CGArmatureTest, ClampFollowsTheVisibleAreaOfTheMoment) {
    armature_->setNeedAdjustPostion(true);
    armature_->setPosition(-95, 300); // the box's left edge 5 points beyond the screen
    armature_->adjustPostion();
    // The clamp uses the box of the drawn square (90 to 110), not the touch rect (80 to 120). At x
    // -95 the square's left edge is at -5, and -90 brings it to 0; the touch rect would have given
    // -80.
    EXPECT_EQ(armature_->getPosition(), Vec2(-90, 300));

    armature_->setPosition(600, 300);
    armature_->adjustPostion();
    // The right edge would be at 600 + 110 = 710, so the armature goes back to 530, where the
    // square ends at 640.
    EXPECT_EQ(armature_->getPosition(), Vec2(640 - 110, 300));

    // The width is read again at the next call and not kept from an earlier one: the same start at
    // 600 now ends at 480 - 110 = 370.
    view()->setDesignResolutionSize(480, 960, ResolutionPolicy::SHOW_ALL);
    armature_->setPosition(600, 300);
    armature_->adjustPostion();
    EXPECT_EQ(armature_->getPosition(), Vec2(480 - 110, 300));

    armature_->setNeedAdjustPostion(false);
    armature_->setPosition(600, 300);
    armature_->adjustPostion();
    EXPECT_EQ(armature_->getPosition(), Vec2(600, 300));
}

TEST_F(CGArmatureTest, UnknownNameGivesNoArmature) {
    EXPECT_EQ(CGArmature::create("nobody", kTouchRect), nullptr);
}

} // namespace
