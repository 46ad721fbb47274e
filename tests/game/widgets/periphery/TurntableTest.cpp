/*
 * Drives a six-part Turntable through simulated touches and checks where its dial comes to rest,
 * which part it reports, and when it refuses a touch. The fixture places the turntable and
 * collects each reported part in selected_. Tests set the dial's rotation directly or drag it, let
 * go, and then step enough frames for the snap to finish, because the part is reported by the snap
 * and new touches are refused while it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PeripheryTestSupport.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Scene.h"
#include "widgets/periphery/Turntable.h"

using namespace engine;
using namespace gltest;
using periphery_test::framesFor;

namespace {

// A 200 x 200 blue base centred at (320, 480) (box 220..420, 380..580) under a 160 x 160 green dial and a
// 20 x 20 red cap, in six parts of 60 degrees.
const Vec2 kCentre(320, 480);
// Both points lie 70 from the centre at its height, on the dial and clear of the cap, so a
// vertical drag from either follows the rim.
const Vec2 kLeftHalf(250, 480);
const Vec2 kRightHalf(390, 480);

class TurntableTest : public periphery_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        base_ = writePicture("base.png", 200, 200, kBlue);
        dial_ = writePicture("dial.png", 160, 160, kGreen);
        top_ = writePicture("top.png", 20, 20, kRed);
        turntable_ = Turntable::createWithFiles(base_, dial_, top_, 6);
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null
        // turntable_.
        ASSERT_NE(turntable_, nullptr);
        turntable_->setPosition(kCentre);
        turntable_->setSelectedCallBack([this](int index) { selected_.push_back(index); });
        scene()->addChild(turntable_);
    }

    /// A touch on the dial that lets go at once, and the whole snap.
    void releaseAndSnap() {
        // The tap has no move between press and release, so the snap starts from exactly the
        // rotation the test has set.
        tap(kLeftHalf);
        step(framesFor(0.5f));
    }
    float rotation() const { return turntable_->getDial()->getRotation(); }

    std::string base_, dial_, top_;
    Turntable* turntable_ = nullptr;
    std::vector<int> selected_;
};

TEST_F(TurntableTest, SnapsToTheNearestBoundaryAndReportsThePart) {
    struct Case {
        float released;
        float snapped;
        int part;
    } cases[] = {
        {0, 0, 0},     {30, 0, 0},    {31, 60, 1},      {89, 60, 1},   {90, 60, 1},   {100, 120, 2},
        {400, 420, 1}, {359, 360, 0}, {100.3f, 120, 2}, {-40, -60, 5}, {-70, -60, 5}, {-100, -120, 4},
    };
    // A tie goes to the lower boundary: 30 falls back to 0 and 90 to 60. The snapped rotation
    // keeps whole turns, but the part wraps: 400 goes to 420, which is boundary 7 and so part 1 of
    // six. Negative turns count backwards from the last part, so -40 goes to -60, boundary -1,
    // which is part 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.released);
        selected_.clear();
        turntable_->getDial()->setRotation(c.released);
        releaseAndSnap();
        EXPECT_EQ(rotation(), c.snapped);
        // Comparing the whole vector also fails a snap that reports twice or not at all.
        EXPECT_EQ(selected_, std::vector<int>{c.part});
        EXPECT_EQ(turntable_->getCurrentIndex(), c.part);
    }
}

TEST_F(TurntableTest, DraggingAlongTheRimTurnsTheDial) {
    struct Case {
        const char* name;
        Vec2 from;
        float dy;
        float turned;
    } cases[] = {
        {"up on the left half", kLeftHalf, 30, 30},
        {"down on the right half", kRightHalf, -30, 30},
        {"up on the right half", kRightHalf, 20, -20},
        {"down on the left half", kLeftHalf, -20, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The snap of the preceding case leaves the dial on a boundary, so each case starts again
        // from 0.
        turntable_->getDial()->setRotation(0);
        began(1, c.from);
        moved(1, c.from + Vec2(0, c.dy));
        // Checked before the release, since the snap would round the angle away. Thirty points of
        // travel give thirty degrees, and the side touched decides the sign.
        EXPECT_EQ(rotation(), c.turned);
        ended(1, c.from + Vec2(0, c.dy));
        // The snap must end here, or the next case's touch would be refused.
        step(framesFor(0.5f));
    }
    EXPECT_EQ(turntable_->getPosition(), kCentre);
}

TEST_F(TurntableTest, TouchesAreRefusedUntilTheSnapEnds) {
    turntable_->getDial()->setRotation(100);
    tap(kLeftHalf);
    // Ten frames are fewer than the snap from 100 to 120 takes, so the second tap lands while the
    // dial is still between the two.
    step(10);
    tap(kLeftHalf); // during the snap: passes on
    EXPECT_EQ(behindBegan(), 1);
    EXPECT_GT(rotation(), 100);
    EXPECT_LT(rotation(), 120);
    step(framesFor(0.5f));
    EXPECT_EQ(selected_, std::vector<int>{2});
    tap(kLeftHalf);
    // Still 1: the dial has claimed this tap, so refusal lasted only as long as the snap.
    EXPECT_EQ(behindBegan(), 1);

    // Held, a touch keeps the dial busy too.
    step(framesFor(0.5f));
    began(1, kLeftHalf);
    began(2, kRightHalf);
    EXPECT_EQ(behindBegan(), 2);
    ended(1, kLeftHalf);
    ended(2, kRightHalf);
}

TEST_F(TurntableTest, HiddenDialOrParentTakesNoTouch) {
    tap(Vec2(100, 100)); // outside the box
    turntable_->setVisible(false);
    tap(kLeftHalf);
    turntable_->setVisible(true);
    Node* holder = Node::create();
    scene()->addChild(holder);
    // Removal drops the parent's reference, so this extra one keeps the turntable alive until
    // holder has taken its own.
    turntable_->retain();
    turntable_->removeFromParentAndCleanup(false);
    holder->addChild(turntable_);
    turntable_->release();
    holder->setVisible(false);
    tap(kLeftHalf);
    // One touch each for the tap outside, the hidden turntable and the hidden parent.
    EXPECT_EQ(behindBegan(), 3);
    EXPECT_TRUE(selected_.empty());
}

TEST_F(TurntableTest, PartCountsOutsideOneTo360GiveNoDial) {
    LogCapture log;
    for (int parts : {0, -6, 361}) {
        SCOPED_TRACE(parts);
        EXPECT_EQ(Turntable::createWithFiles(base_, dial_, top_, parts), nullptr);
    }
    EXPECT_EQ(log.count("a dial needs 1 to 360 parts"), 3);
    struct Case {
        int parts;
        int prePart;
    } cases[] = {{1, 360}, {7, 51}, {360, 1}};
    // The degrees per part are cut to a whole number: 360 / 7 is 51.4 and gives 51. At 360 parts
    // it is exactly 1, the smallest whole step.
    for (const Case& c : cases) {
        Turntable* dial = Turntable::createWithFiles(base_, dial_, top_, c.parts);
        ASSERT_NE(dial, nullptr);
        EXPECT_EQ(dial->getPart(), c.parts);
        EXPECT_EQ(dial->getPrePart(), c.prePart);
    }
}

TEST_F(TurntableTest, CapOverDialOverBase) {
    drawFrame(scene());
    // The samples lie 0, 50 and 90 to the right of the centre. The cap reaches 10, the dial 80 and
    // the base 100, so each sample shows a different layer on top.
    EXPECT_COLOR_NEAR(pixel(320, 480), kRed);
    EXPECT_COLOR_NEAR(pixel(370, 480), kGreen);
    EXPECT_COLOR_NEAR(pixel(410, 480), kBlue);
    EXPECT_EQ(turntable_->getContentSize(), Size(200, 200));
}

TEST_F(TurntableTest, MissingPicturesLeaveAWorkingDial) {
    const std::string missing = scratchFolder() + "missing.png";
    Turntable* dial = Turntable::createWithFiles(base_, missing, missing, 4);
    ASSERT_NE(dial, nullptr);
    dial->setPosition(kCentre);
    std::vector<int> picked;
    dial->setSelectedCallBack([&](int index) { picked.push_back(index); });
    // Both turntables would cover the same box, so the fixture's one goes and the touch can only
    // be answered by the new one.
    turntable_->removeFromParent();
    scene()->addChild(dial);
    began(1, kLeftHalf);
    moved(1, kLeftHalf + Vec2(0, 80));
    ended(1, kLeftHalf + Vec2(0, 80));
    step(framesFor(0.5f));
    // Four parts are 90 degrees each. Dragging 80 up on the left half turns the dial 80 degrees,
    // nearest to the boundary at 90, which is part 1.
    EXPECT_EQ(picked, std::vector<int>{1});
}

} // namespace
