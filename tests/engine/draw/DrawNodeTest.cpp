/*
 * Draws shapes with a DrawNode and samples pixels just inside and just outside their computed
 * edges. The tests cover border placement, the node's transform, alpha handling, and the outlines
 * and caps of the simpler shapes. Shapes pile up in the node until clear(), so one frame can show
 * many of them.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/draw/DrawNode.h"

using namespace engine;
using namespace drawtest;

namespace {

class DrawNodeTest : public GLTest {};

TEST_F(DrawNodeTest, PolygonFillAndBorder) {
    RefPtr<DrawNode> node(DrawNode::create());
    const Vec2 square[4] = {Vec2(100, 100), Vec2(300, 100), Vec2(300, 300), Vec2(100, 300)};
    node->drawPolygon(square, 4, Color4F(1, 0, 0, 1), 10.0f, Color4F(0, 0, 1, 1));
    drawFrame(node);
    // The border covers 95 to 105 on the left side, so the fill is visible again at 110.
    EXPECT_COLOR_NEAR(pixel(200, 200), kRed);
    EXPECT_COLOR_NEAR(pixel(110, 200), kRed);
    // The band is centred on the edges: 5 points either side.
    EXPECT_COLOR_NEAR(pixel(97, 200), kBlue);
    EXPECT_COLOR_NEAR(pixel(102, 200), kBlue);
    EXPECT_COLOR_NEAR(pixel(200, 303), kBlue);
    EXPECT_COLOR_NEAR(pixel(303, 303), kBlue) << "mitred corner";
    // Just past the outer edges, which lie at 95 on the left and 305 at the top.
    EXPECT_COLOR_NEAR(pixel(93, 200), kBlack);
    EXPECT_COLOR_NEAR(pixel(200, 307), kBlack);
}

TEST_F(DrawNodeTest, TriangleFollowsTheNodeTransform) {
    RefPtr<DrawNode> node(DrawNode::create());
    const Vec2 triangle[3] = {Vec2(0, 0), Vec2(100, 0), Vec2(0, 100)};
    node->drawPolygon(triangle, 3, Color4F(0, 1, 0, 1), 0.0f, Color4F());
    node->setPosition(200, 200);
    // Scaling happens before the move, so the legs run from 200 to 400 and the slanted side
    // follows x + y = 600. (380,210) adds up to 590 and is filled.
    node->setScale(2.0f);
    drawFrame(node);
    EXPECT_COLOR_NEAR(pixel(220, 220), kGreen);
    EXPECT_COLOR_NEAR(pixel(380, 210), kGreen);
    EXPECT_COLOR_NEAR(pixel(300, 300), kBlack) << "the far half of the square stays empty";
    EXPECT_COLOR_NEAR(pixel(190, 210), kBlack);
}

TEST_F(DrawNodeTest, TranslucentColoursArePremultiplied) {
    RefPtr<DrawNode> node(DrawNode::create());
    node->drawSolidRect(Vec2(10, 10), Vec2(50, 50), Color4F(1, 0, 0, 0.5f));
    // A fully transparent background leaves the node's own alpha readable in the pixel.
    drawFrame(node, Color4F(0, 0, 0, 0));
    // Red is multiplied by the alpha of 0.5, so both channels read about 128.
    EXPECT_COLOR_NEAR(pixel(30, 30), Color4B(128, 0, 0, 128));
    EXPECT_EQ(pixel(60, 30), kClear);
    // Opacity 128/255 halves the colour and the alpha together, giving 64 for each; scaling alpha
    // alone would break premultiplication.
    node->setOpacity(128);
    drawFrame(node, Color4F(0, 0, 0, 0));
    EXPECT_COLOR_NEAR(pixel(30, 30), Color4B(64, 0, 0, 64));
}

TEST_F(DrawNodeTest, DotsSegmentsLinesAndCircles) {
    RefPtr<DrawNode> node(DrawNode::create());
    node->drawDot(Vec2(100, 100), 20, Color4F(1, 1, 1, 1));
    // The last size is a radius: the bar reaches 10 points either side of y = 100 and its round
    // ends extend 10 past the end points.
    node->drawSegment(Vec2(200, 100), Vec2(400, 100), 10, Color4F(0, 1, 0, 1));
    node->drawLine(Vec2(100, 300), Vec2(400, 300), Color4F(1, 0, 0, 1));
    node->drawCircle(Vec2(300, 500), 50, 0, 64, false, Color4F(0, 0, 1, 1));
    // Radius 40 with scales 2 and 0.5 gives half-widths of 80 and 20, so x = 575 is covered and y
    // = 525 is not.
    node->drawSolidCircle(Vec2(500, 500), 40, 0, 32, 2.0f, 0.5f, Color4F(1, 0, 0, 1));
    node->drawRect(Vec2(100, 700), Vec2(200, 800), Color4F(1, 1, 1, 1));
    drawFrame(node);
    EXPECT_COLOR_NEAR(pixel(100, 100), kWhite);
    EXPECT_COLOR_NEAR(pixel(100, 118), kWhite);
    EXPECT_COLOR_NEAR(pixel(100, 123), kBlack);
    EXPECT_COLOR_NEAR(pixel(300, 108), kGreen);
    EXPECT_COLOR_NEAR(pixel(195, 100), kGreen) << "round end";
    // 8 across and 8 down from the end point is about 11.3 away, beyond the radius of 10; a square
    // cap would cover it.
    EXPECT_COLOR_NEAR(pixel(192, 108), kBlack) << "round, not square";
    // One-point lines on whole coordinates fill the pixel row (column) below (left of) them.
    EXPECT_COLOR_NEAR(pixel(250, 299), kRed);
    EXPECT_COLOR_NEAR(pixel(250, 301), kBlack);
    EXPECT_COLOR_NEAR(pixel(349, 500), kBlue);
    EXPECT_COLOR_NEAR(pixel(300, 500), kBlack) << "an outline only";
    EXPECT_COLOR_NEAR(pixel(575, 500), kRed) << "scaled by 2 in x";
    EXPECT_COLOR_NEAR(pixel(500, 525), kBlack) << "and by 0.5 in y";
    EXPECT_COLOR_NEAR(pixel(150, 699), kWhite);
    EXPECT_COLOR_NEAR(pixel(99, 750), kWhite);
    EXPECT_COLOR_NEAR(pixel(150, 750), kBlack);

    // Removes the recorded shapes but leaves the node usable, so drawing it again must give an
    // empty frame.
    node->clear();
    EXPECT_EQ(node->getVertexCount(), 0u);
    drawFrame(node);
    EXPECT_COLOR_NEAR(pixel(100, 100), kBlack);
}

} // namespace
