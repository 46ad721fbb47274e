#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PeripheryTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "widgets/periphery/ShapButtonE.h"

using namespace engine;
using namespace gltest;
using periphery_test::framesFor;

namespace {

using Type = ShapButtonE::TouchEventType;

// A 40 x 40 button at (300, 300) anchored at its centre (box 280..320): the left half of its picture has
// alpha 25, the right half alpha 26, one step either side of the shape test's threshold.
const Vec2 kOnShape(310, 300);
const Vec2 kOffShape(290, 300);

class ShapButtonETest : public periphery_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        button_ = ShapButtonE::create(writePicture(
            "star.png", 40, 40, [](int x, int) { return Color4B(0, 0, 255, x < 20 ? 25 : 26); }));
        ASSERT_NE(button_, nullptr);
        button_->setPosition(300, 300);
        button_->touchCallback = [this](ShapButtonE*, Type type) {
            events_.push_back(static_cast<int>(type));
        };
        scene()->addChild(button_);
    }

    ShapButtonE* button_ = nullptr;
    std::vector<int> events_;
};

TEST_F(ShapButtonETest, ClaimsOnlyOnTheShape) {
    struct Case {
        Vec2 at;
        bool claimed;
    } cases[] = {
        {kOffShape, false},           {kOnShape, true}, {Vec2(320, 300), false}, // just past the last column
        {Vec2(310, 280), false},                                                 // just past the last row
        {Vec2(319.9f, 280.1f), true}, // the last column and row themselves
        {Vec2(400, 300), false},
    };
    for (const Case& c : cases) expectTapClaimed(c.at, c.claimed, events_);
}

TEST_F(ShapButtonETest, LongTouchAfterItsTime) {
    struct Case {
        float longTouchTime;
        int heldFrames;
        std::vector<int> expected;
    } cases[] = {
        {0.3f, 15, {0, 3, 5}},
        {0.3f, framesFor(0.3f), {0, 1, 3, 5}},
        {1.0f, framesFor(0.3f), {0, 3, 5}},
        {1.0f, framesFor(1.0f), {0, 1, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.longTouchTime << " held " << c.heldFrames);
        button_->setLongTouchTime(c.longTouchTime);
        events_.clear();
        began(1, kOnShape);
        step(c.heldFrames);
        ended(1, kOnShape);
        step(framesFor(1.0f));
        EXPECT_EQ(events_, c.expected);
    }
}

TEST_F(ShapButtonETest, ReleaseOffOrOnTheButtonAndCancel) {
    began(1, kOnShape);
    moved(1, Vec2(500, 500));
    ended(1, Vec2(500, 500));
    EXPECT_EQ(button_->getPosition(), Vec2(300, 300));
    began(1, kOnShape);
    moved(1, kOffShape); // off the shape but in the box
    ended(1, kOffShape);
    began(1, kOnShape);
    cancelled(1, kOnShape);
    step(framesFor(0.3f));
    EXPECT_EQ(events_, (std::vector<int>{0, 2, 3, 4, 0, 2, 3, 5, 0, 6}));
}

TEST_F(ShapButtonETest, ChangedPictureIsTestedByItsOwnSize) {
    button_->setTextureAndImageData(writePicture("dot.png", 10, 10, kBlue));
    EXPECT_EQ(button_->getContentSize(), Size(10, 10));
    events_.clear();
    tap(Vec2(298, 300)); // the left of the new, opaque picture
    EXPECT_EQ(events_, (std::vector<int>{0, 3, 5}));

    // A content box larger than the picture: touches beyond the picture miss, never read past it.
    button_->setContentSize(Size(80, 80));
    events_.clear();
    tap(Vec2(330, 330));
    tap(Vec2(262, 262));
    EXPECT_TRUE(events_.empty());

    // A picture that cannot be loaded leaves both as they were.
    button_->setContentSize(Size(10, 10));
    button_->setTextureAndImageData(scratchFolder() + "missing.png");
    tap(Vec2(298, 300));
    EXPECT_EQ(events_, (std::vector<int>{0, 3, 5}));
}

TEST_F(ShapButtonETest, DataIsKeptForTheOwner) {
    button_->setData("bottle");
    EXPECT_EQ(button_->getData(), "bottle");
    EXPECT_EQ(ShapButtonE::create(scratchFolder() + "missing.png"), nullptr);
}

} // namespace
