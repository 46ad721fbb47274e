/*
 * Checks that a MaskTouchLayer covers the 640 x 960 screen, calls back and logs once per touch
 * wherever it lands, and still lets the touch go on to what lies behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "PeripheryTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "widgets/periphery/MaskTouchLayer.h"

using namespace engine;

namespace {

class MaskTouchLayerTest : public periphery_test::WidgetTest {};

TEST_F(MaskTouchLayerTest, HearsEveryTouchAndLetsItThrough) {
    MaskTouchLayer* mask = MaskTouchLayer::create(Color4B(0, 0, 0, 100));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getContentSize(), Size(640, 960));
    EXPECT_EQ(mask->getBoundingBox().origin, Vec2(0, 0));
    int calls = 0;
    mask->touchCallback = [&] { ++calls; };
    scene()->addChild(mask);

    LogCapture log;
    tap(Vec2(10, 10));
    began(1, Vec2(600, 900));
    // Moving and releasing add no further call: three touches, three calls.
    moved(1, Vec2(610, 900));
    ended(1, Vec2(610, 900));
    tap(Vec2(-50, 2000)); // off the screen too
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.count("touch mask layer``````"), 3);
    int exact = 0;
    // Compares whole messages, so any text added around the expected one fails.
    for (const auto& line : log.lines()) exact += line.message == "touch mask layer``````" ? 1 : 0;
    EXPECT_EQ(exact, 3);
    EXPECT_EQ(behindBegan(), 3);
}

} // namespace
