/*
 * Draws plain and gradient layers and compares single screen pixels with colours worked out by
 * hand. Samples sit a pixel or more off the edges, so rounding at a border can't decide a result.
 * Expected values assume premultiplied colours over an opaque black background unless a test
 * passes another.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/LayerGradient.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace drawtest;

namespace {

class LayerColorTest : public GLTest {};

TEST_F(LayerColorTest, FillsItsBoxWithItsColour) {
    RefPtr<LayerColor> layer(LayerColor::create(Color4B(0, 0, 255, 255), 100, 50));
    layer->setPosition(10, 20);
    drawFrame(layer);
    // The position is the lower left corner, so the box covers x 10 to 109 and y 20 to 69; the
    // samples lie just inside and just outside two corners.
    EXPECT_COLOR_NEAR(pixel(11, 21), kBlue);
    EXPECT_COLOR_NEAR(pixel(108, 68), kBlue);
    EXPECT_COLOR_NEAR(pixel(111, 40), kBlack);
    EXPECT_COLOR_NEAR(pixel(50, 71), kBlack);

    layer->changeWidth(200);
    layer->changeHeight(10);
    EXPECT_EQ(layer->getContentSize(), Size(200, 10));
    drawFrame(layer);
    EXPECT_COLOR_NEAR(pixel(205, 25), kBlue);
    EXPECT_COLOR_NEAR(pixel(50, 35), kBlack);
}

TEST_F(LayerColorTest, DefaultsToTheDesignAreaAndBlendsPremultiplied) {
    RefPtr<LayerColor> layer(LayerColor::create(Color4B(255, 0, 0, 128)));
    EXPECT_EQ(layer->getContentSize(), Director::getInstance()->getWinSize());
    drawFrame(layer);
    EXPECT_COLOR_NEAR(pixel(1, 1), Color4B(128, 0, 0, 255));
    EXPECT_COLOR_NEAR(pixel(kWidth - 1, kHeight - 1), Color4B(128, 0, 0, 255));
    // Over a transparent background the alpha must stay 128. Multiplying the source by its alpha
    // once more while blending would give about 64, which the opaque background above can't show
    // for alpha.
    drawFrame(layer, Color4F(0, 0, 0, 0));
    EXPECT_COLOR_NEAR(pixel(320, 480), Color4B(128, 0, 0, 128));
}

TEST_F(LayerColorTest, ColourAndOpacityFollowTheCascadeSwitches) {
    RefPtr<LayerColor> parent(LayerColor::create(Color4B(255, 255, 255, 255), 10, 10));
    LayerColor* child = LayerColor::create(Color4B(255, 255, 255, 255), 100, 100);
    child->setPosition(100, 100);
    parent->addChild(child);
    parent->setOpacity(0);
    parent->setColor(Color3B(0, 255, 0));
    drawFrame(parent);
    EXPECT_COLOR_NEAR(pixel(150, 150), kWhite) << "cascading is off by default";
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    // The colour was set before this switch, so turning it on must pass the existing green down.
    // White times green at opacity 128 over black gives (0, 128, 0).
    parent->setCascadeColorEnabled(true);
    drawFrame(parent);
    EXPECT_COLOR_NEAR(pixel(150, 150), Color4B(0, 128, 0, 255));
}

TEST_F(LayerColorTest, GradientRunsFromStartAtTheTopToEndAtTheBottom) {
    RefPtr<LayerGradient> layer(LayerGradient::create(kRed, kBlue));
    layer->changeWidthAndHeight(100, 200);
    drawFrame(layer);
    // Y grows upwards, so 198 is near the top of the 200 high layer. The centre of pixel 100 lies
    // at 100.5 / 200, about half way, hence 128 for both colours.
    Color4B top = pixel(50, 198), bottom = pixel(50, 1), middle = pixel(50, 100);
    EXPECT_GT(top.r, 245);
    EXPECT_LT(top.b, 10);
    EXPECT_GT(bottom.b, 245);
    EXPECT_LT(bottom.r, 10);
    EXPECT_NEAR(middle.r, 128, 3);
    EXPECT_NEAR(middle.b, 128, 3);

    layer->setVector(Vec2(1, 0));
    drawFrame(layer);
    EXPECT_GT(pixel(1, 100).r, 245) << "the direction points from the start to the end";
    EXPECT_GT(pixel(98, 100).b, 245);
}

} // namespace
