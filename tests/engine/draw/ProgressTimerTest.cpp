/*
 * Draws a white square through a progress timer and looks at which parts of it are lit. Each test
 * builds a fresh timer, sets its percentage, type or direction, draws a frame and samples it.
 * Radial is the type a timer starts with, so only the bar test sets one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DrawTestSupport.h"
#include "engine/action/ProgressTarget.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"

using namespace engine;
using namespace drawtest;

namespace {

class ProgressTimerTest : public GLTest {
protected:
    // A 100x100 white sprite centred at (300, 300).
    ProgressTimer* makeTimer() {
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(solidTexture(100, 100, kWhite)));
        timer->setPosition(300, 300);
        return timer;
    }
    // Which of the quadrants (top-left, top-right, bottom-left, bottom-right) are lit, sampled near their
    // centres.
    std::vector<bool> quadrants() {
        // The square covers x and y 250 to 349, and each sample lies 25 pixels from the centre on
        // both axes, well away from the quarter boundaries that the tested percentages stop at.
        return {near(pixel(275, 325), kWhite), near(pixel(325, 325), kWhite), near(pixel(275, 275), kWhite),
                near(pixel(325, 275), kWhite)};
    }
};

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelve) {
    RefPtr<ProgressTimer> timer(makeTimer());
    EXPECT_EQ(timer->getContentSize(), Size(100, 100));
    // A quarter is 90 degrees, from twelve to three o'clock, so only the top right is lit and the
    // edge runs along y = 300.
    timer->setPercentage(25);
    drawFrame(timer);
    EXPECT_EQ(quadrants(), (std::vector<bool>{false, true, false, false}));
    // Just inside the sweep on either side of three o'clock.
    EXPECT_COLOR_NEAR(pixel(345, 302), kWhite);
    EXPECT_COLOR_NEAR(pixel(345, 297), kBlack);

    timer->setReverseDirection(true);
    drawFrame(timer);
    EXPECT_EQ(quadrants(), (std::vector<bool>{true, false, false, false}));

    timer->setReverseDirection(false);
    // 270 degrees end at nine o'clock, which leaves the top left dark.
    timer->setPercentage(75);
    drawFrame(timer);
    EXPECT_EQ(quadrants(), (std::vector<bool>{false, true, true, true}));
    timer->setPercentage(100);
    drawFrame(timer);
    EXPECT_EQ(quadrants(), (std::vector<bool>{true, true, true, true}));
    // Close to the top left corner: a full sweep fills the square, not just a circle inside it.
    EXPECT_COLOR_NEAR(pixel(252, 348), kWhite);
}

TEST_F(ProgressTimerTest, BarGrowsFromTheMidpointAtTheChangeRate) {
    RefPtr<ProgressTimer> timer(makeTimer());
    timer->setType(ProgressTimer::Type::BAR);
    // The midpoint is a fraction of the square, here the middle of its left side. The change rate
    // lets only the width grow, so 50% lights x 250 to 299 at full height.
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(50);
    drawFrame(timer);
    EXPECT_EQ(quadrants(), (std::vector<bool>{true, false, true, false}));
    EXPECT_COLOR_NEAR(pixel(298, 300), kWhite);
    EXPECT_COLOR_NEAR(pixel(302, 300), kBlack);

    timer->setReverseDirection(true);
    drawFrame(timer);
    EXPECT_EQ(quadrants(), (std::vector<bool>{false, true, false, true})) << "grows from the other side";

    // Vertical bar from the top.
    timer->setReverseDirection(false);
    // Y 1 is the top edge; the percentage is still 50, so the upper half is lit.
    timer->setMidpoint(Vec2(0.5f, 1));
    timer->setBarChangeRate(Vec2(0, 1));
    drawFrame(timer);
    EXPECT_EQ(quadrants(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndZeroDrawsNothing) {
    RefPtr<ProgressTimer> timer(makeTimer());
    // Goes through the base class, so the clamping is checked on the interface that the timer
    // implements.
    ProgressTarget* target = timer.get();
    target->setPercentage(140);
    EXPECT_EQ(target->getPercentage(), 100.0f);
    target->setPercentage(-5);
    EXPECT_EQ(target->getPercentage(), 0.0f);
    // At 0% there is no geometry at all, and so no batch to draw.
    EXPECT_TRUE(timer->getVertices().empty());
    drawFrame(timer);
    EXPECT_EQ(renderer()->getDrawnBatches(), 0u);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, OpacityReachesTheSpriteColours) {
    RefPtr<ProgressTimer> timer(makeTimer());
    timer->setPercentage(100);
    timer->setOpacity(128);
    drawFrame(timer);
    // White at opacity 128 over opaque black gives 128 in each colour, while alpha adds up to 255
    // again.
    EXPECT_COLOR_NEAR(pixel(300, 300), Color4B(128, 128, 128, 255));
}

} // namespace
