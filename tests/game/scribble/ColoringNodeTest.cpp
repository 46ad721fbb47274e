/*
 * Draws a small colouring template and its line frame as pictures, then taps nodes made from them
 * and reads the canvas back pixel by pixel. The fixture writes both pictures before each test, and
 * a test that taps makes its own node, because a node remembers the last colour touched and that
 * memory decides whether the next tap fills. Template pixels are turned into world points for
 * tapping, while the canvas is read in template coordinates. Two tests leave the node out and
 * check the bounds table directly, on 10 x 10 pictures. The last test sends real touches through a
 * scene to see which ones the touch node claims.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineArtTestSupport.h"
#include "engine/draw/RenderTexture.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "scribble/ColoringNode.h"
#include "scribble/ColoringTouchNode.h"

using namespace engine;
using namespace lineart;
using gltest::kBlack;
using gltest::kClear;
using gltest::kGreen;
using gltest::kRed;

namespace {

// A 40 x 20 template: white ground round the edge, region A (columns 4 to 19, rows 2 to 17), a black
// outline at column 20, region B (columns 21 to 35); the line frame is the outline alone.
constexpr int kWidth = 40;
constexpr int kHeight = 20;

Color4B templateAt(int x, int y) {
    if (x < 4 || x >= 36 || y < 2 || y >= 18) return gltest::kWhite;
    if (x == 20) return kBlack;
    // The two reds, 15 and 20, are 5 apart with the same green. A colour's block in the bounds
    // table is five texels wide, so A takes columns 13 to 17 and B 18 to 22, and neither
    // overwrites the other.
    return x < 20 ? kRegionA : kRegionB;
}

class ColoringNodeTest : public LineArtTest {
protected:
    void SetUp() override {
        LineArtTest::SetUp();
        // A skip raised in the base set-up only leaves that function, so this one has to return by
        // itself before it writes any picture.
        if (IsSkipped()) return;
        templateFile_ = writePicture("template.png", kWidth, kHeight, templateAt);
        // The frame's line runs down column 20 for the full height, rows 0 to 19, while the
        // template's outline covers only rows 2 to 17.
        lineFrameFile_ = writePicture("frame.png", kWidth, kHeight,
                                      [](int x, int) { return x == 20 ? kBlack : kClear; });
    }
    RefPtr<ColoringNode> make() {
        RefPtr<ColoringNode> node(ColoringNode::create(templateFile_, lineFrameFile_));
        // A non-fatal check, since the fatal ones cannot be used in a function that returns a
        // value; after a failure the caller receives a null node.
        EXPECT_TRUE(node);
        return node;
    }
    /// The world point on template pixel (x, row) of a node standing at `origin`.
    static Vec2 on(int x, int row, Vec2 origin = Vec2()) {
        // Rows count down from the top and world y counts up from the bottom, hence the flip; the
        // halves aim at the pixel's centre. Pixel (10, 10) of a node at the origin becomes (10.5,
        // 9.5).
        return origin + Vec2(x + 0.5f, kHeight - row - 0.5f);
    }
    /// The canvas pixel over template pixel (x, row).
    static Color4B canvasAt(ColoringNode& node, int x, int row) {
        RefPtr<Image> image(node.getCanvas()->newImage());
        return gltest::imagePixel(image.get(), x, row);
    }

    std::string templateFile_;
    std::string lineFrameFile_;
};

TEST_F(ColoringNodeTest, ATapFillsExactlyTheRegionUnderIt) {
    RefPtr<ColoringNode> node = make();
    node->setStartColor(kRed);
    EXPECT_TRUE(node->coloring(on(10, 10)));
    // One read-back serves all 800 pixels; canvasAt would make a new image for each of them.
    RefPtr<Image> canvas(node->getCanvas()->newImage());
    for (int row = 0; row < kHeight; ++row) {
        for (int x = 0; x < kWidth; ++x) {
            const bool inA = templateAt(x, row) == kRegionA;
            ASSERT_EQ(gltest::imagePixel(canvas.get(), x, row), inA ? kRed : kClear) << x << "," << row;
        }
    }
    EXPECT_EQ(node->getLastTouchedColor(), kRegionA);
}

TEST_F(ColoringNodeTest, TheSameRegionTwiceInARowFillsOnce) {
    RefPtr<ColoringNode> node = make();
    node->setStartColor(kRed);
    ASSERT_TRUE(node->coloring(on(5, 5)));
    node->setStartColor(kGreen);
    // Pixel (15, 12) is in region A like the first tap, so the call returns false and the new
    // green is not used.
    EXPECT_FALSE(node->coloring(on(15, 12)));
    EXPECT_EQ(canvasAt(*node, 10, 10), kRed);
    EXPECT_TRUE(node->coloring(on(30, 10)));
    EXPECT_EQ(canvasAt(*node, 30, 10), kGreen);
    // Only the most recent colour blocks a tap: with B touched in between, A can be filled again,
    // now in green.
    EXPECT_TRUE(node->coloring(on(10, 10)));
    EXPECT_EQ(canvasAt(*node, 10, 10), kGreen);
}

TEST_F(ColoringNodeTest, TapsOutsideTheNodeFillNothing) {
    RefPtr<ColoringNode> node = make();
    node->setStartColor(kRed);
    for (Vec2 at : {Vec2(-1, 5), Vec2(kWidth + 1, 5), Vec2(5, -0.5f), Vec2(5, kHeight + 0.5f)}) {
        EXPECT_FALSE(node->coloring(at)) << at.x << "," << at.y;
    }
    // Black is the value a new node starts with, so a tap off the node must leave the remembered
    // colour alone as well as the canvas.
    EXPECT_EQ(node->getLastTouchedColor(), kBlack);
    EXPECT_EQ(canvasAt(*node, 10, 10), kClear);
}

TEST_F(ColoringNodeTest, OutlinesAreNeverFilledByATapButDrawLineFrameFillsExactlyThem) {
    RefPtr<ColoringNode> node = make();
    node->setStartColor(kRed);
    // Black is where a node starts: the first tap on the outline is "the same colour again".
    EXPECT_FALSE(node->coloring(on(20, 10)));
    ASSERT_TRUE(node->coloring(on(30, 10)));
    // True although nothing is painted: the touched colour changed from B to black, which is
    // enough for the result. The return value therefore does not prove that pixels were filled.
    EXPECT_TRUE(node->coloring(on(20, 10)));
    EXPECT_EQ(canvasAt(*node, 20, 10), kClear);

    node->setStartColor(kGreen);
    node->drawLineFrame();
    RefPtr<Image> canvas(node->getCanvas()->newImage());
    EXPECT_EQ(gltest::imagePixel(canvas.get(), 20, 10), kGreen);
    EXPECT_EQ(gltest::imagePixel(canvas.get(), 30, 10), kRed);
    EXPECT_EQ(gltest::imagePixel(canvas.get(), 10, 10), kClear);
    EXPECT_EQ(gltest::imagePixel(canvas.get(), 0, 0), kClear);
}

TEST_F(ColoringNodeTest, GradientsRunFromTheStartColourToBlackAcrossTheRegion) {
    struct Case {
        ColoringNode::ColoringMode mode;
        std::pair<int, int> start, end;  // template pixels next to the start colour and next to black
    };
    const Case cases[] = {
        {ColoringNode::kColorModelSmoothH, {4, 10}, {19, 10}},
        {ColoringNode::kColorModelSmoothV, {10, 2}, {10, 17}},
        {ColoringNode::kColorModelSmoothP, {4, 2}, {19, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A fresh node for each mode, because a second tap on region A of the same node would be
        // refused as the same colour again.
        RefPtr<ColoringNode> node = make();
        node->setStartColor(kRed);
        node->setColoringMode(c.mode);
        ASSERT_TRUE(node->coloring(on(10, 10)));
        RefPtr<Image> canvas(node->getCanvas()->newImage());
        // Region A is 16 pixels each way, so red falls by roughly 255 / 16 = 16 levels a pixel
        // along a side. The tolerance lets the first pixel lie one such step into the gradient.
        EXPECT_PRED3(gltest::near, gltest::imagePixel(canvas.get(), c.start.first, c.start.second), kRed, 16);
        EXPECT_PRED3(gltest::near, gltest::imagePixel(canvas.get(), c.end.first, c.end.second), kBlack, 3);
        // Halfway the red is about half, always opaque.
        const Color4B middle = gltest::imagePixel(canvas.get(), (c.start.first + c.end.first) / 2,
                                                  (c.start.second + c.end.second) / 2);
        EXPECT_NEAR(middle.r, 128, 24);
        EXPECT_EQ(middle.a, 255);
        EXPECT_EQ(gltest::imagePixel(canvas.get(), 30, 10), kClear);
    }
}

TEST_F(ColoringNodeTest, BoundsBlocksSitAtTheColoursRedAndGreen) {
    struct Block {
        int column, row;
        Color4B bounds;
    };
    // Each box as (min x, max x, min y, max y) * 255 / size of the 10 x 10 picture.
    const Image* picture = gltest::makeImage(10, 10, [](int x, int y) {
        if (x >= 2 && x <= 5 && y >= 1 && y <= 3) return Color4B(15, 10, 10, 255);
        if (x == 9 && y == 9) return Color4B(255, 254, 0, 255);   // a block reaching past the corner
        if (x == 0 && y == 9) return Color4B(15, 10, 200, 255);   // red and green shared with the first
        if (x == 9 && y == 0) return Color4B(1, 0, 0, 255);       // a block clipped at the origin
        return Color4B(100, 200, 60, 255);
    });
    const std::vector<uint8_t> texels = ColoringNode::getShapeBoundsTexels(picture);
    ASSERT_EQ(texels.size(), 256u * 256u * 4u);
    // The table is 256 x 256 RGBA, with a colour's red as the column and its green as the row;
    // blue has no place in the address.
    auto texel = [&texels](int column, int row) {
        const uint8_t* t = &texels[(static_cast<std::size_t>(row) * 256 + column) * 4];
        return Color4B(t[0], t[1], t[2], t[3]);
    };
    const Color4B background(0, 229, 0, 229);
    // A block is 5 x 5 and starts two below the colour's red and green. Red 15, green 10 covers
    // columns 13 to 17 and rows 8 to 12, so (12, 8) and (18, 12) stay clear. A start below zero
    // moves to zero and the block keeps its size: red 1 gives columns 0 to 4, not 0 to 3. At the
    // far end it is cut off at 255.
    const Block blocks[] = {
        // Of the two colours with red 15 and green 10 the larger key (blue 200) is written last.
        {13, 8, Color4B(0, 0, 229, 229)},   {17, 12, Color4B(0, 0, 229, 229)},
        {253, 252, Color4B(229, 229, 229, 229)}, {255, 255, Color4B(229, 229, 229, 229)},
        {0, 0, Color4B(229, 229, 0, 0)},    {4, 4, Color4B(229, 229, 0, 0)},
        {98, 198, background},              {102, 202, background},
        {12, 8, kClear},                    {18, 12, kClear},
        {13, 7, kClear},                    {5, 5, kClear},
    };
    for (const Block& b : blocks) EXPECT_EQ(texel(b.column, b.row), b.bounds) << b.column << "," << b.row;
    EXPECT_TRUE(ColoringNode::getShapeBoundsTexels(nullptr).empty());
}

TEST_F(ColoringNodeTest, TheBoundsOfARegionFollowItsBox) {
    const Image* picture = gltest::makeImage(10, 10, [](int x, int y) {
        return x >= 2 && x <= 5 && y >= 1 && y <= 3 ? Color4B(15, 10, 10, 255) : Color4B(100, 200, 60, 255);
    });
    const std::vector<uint8_t> texels = ColoringNode::getShapeBoundsTexels(picture);
    // Column 13, row 8 is the first texel of the block for red 15, green 10.
    const uint8_t* t = &texels[(8 * 256 + 13) * 4];
    // The box holds the first and last pixel inside the region, scaled and rounded down: x 2 to 5
    // gives 51 and 127 (from 127.5), y 1 to 3 gives 25 (from 25.5) and 76 (from 76.5).
    EXPECT_EQ(Color4B(t[0], t[1], t[2], t[3]), Color4B(51, 127, 25, 76));
}

TEST_F(ColoringNodeTest, InsideTheLineFrameMeansNotTheGroundAtTheCorners) {
    RefPtr<ColoringNode> node = make();
    EXPECT_FALSE(node->insideLineframe(on(1, 1)));
    // Pixel (38, 10) is far from any corner but has the ground's white, so it counts as outside;
    // the test goes by colour, and the black outline below counts as inside.
    EXPECT_FALSE(node->insideLineframe(on(38, 10)));
    EXPECT_TRUE(node->insideLineframe(on(10, 10)));
    EXPECT_TRUE(node->insideLineframe(on(20, 10)));
}

TEST_F(ColoringNodeTest, EachNodeHasItsOwnProgramWhileItLives) {
    std::string name;
    {
        RefPtr<ColoringNode> node = make();
        name = node->getProgramName();
        // Searching backwards from position 0 can match only there, so this checks that the name
        // starts with the prefix.
        EXPECT_EQ(name.rfind("Coloring.frag", 0), 0u);
        EXPECT_NE(GLProgramCache::getInstance()->getGLProgram(name), nullptr);
        // Made while the first node is still alive, so the two names have to differ at the same
        // moment.
        RefPtr<ColoringNode> other = make();
        EXPECT_NE(other->getProgramName(), name);
    }
    // The scope has dropped both references; a frame is stepped before the cache is expected to
    // have let the program go.
    step();
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram(name), nullptr);
}

TEST_F(ColoringNodeTest, MissingPicturesGiveNoNode) {
    EXPECT_EQ(ColoringNode::create(scratchFolder() + "none.png", lineFrameFile_), nullptr);
    EXPECT_EQ(ColoringNode::create(templateFile_, scratchFolder() + "none.png"), nullptr);
}

TEST_F(ColoringNodeTest, ResetMakesTheCanvasWhiteAndKeepsTheLastColour) {
    RefPtr<ColoringNode> node = make();
    node->setStartColor(kRed);
    ASSERT_TRUE(node->coloring(on(10, 10)));
    node->reset();
    EXPECT_EQ(canvasAt(*node, 10, 10), gltest::kWhite);
    // Region A is still the last colour touched, so tapping it right after a reset fills nothing
    // even though its paint is gone.
    EXPECT_FALSE(node->coloring(on(10, 10)));
}

TEST_F(ColoringNodeTest, ATouchNodeClaimsTheTouchesItFills) {
    const Vec2 origin(100, 200);
    RefPtr<ColoringTouchNode> node(ColoringTouchNode::create(templateFile_, lineFrameFile_));
    ASSERT_TRUE(node);
    node->setPosition(origin);
    node->setStartColor(kRed);
    scene()->addChild(node);
    listenBehind();
    struct Tap {
        std::pair<int, int> at;
        bool ignoreOutside;
        bool claimed;
    };
    // The order matters, as each tap is judged against the colour the one before left behind. The
    // ignored ground tap must not be remembered, or the same tap in the next row would be refused
    // as a repeat and reach the listener behind.
    const Tap taps[] = {
        {{10, 10}, false, true},   // region A fills
        {{12, 11}, false, false},  // A again fills nothing and goes on
        {{1, 1}, true, false},     // the ground, ignored outside the line frame
        {{1, 1}, false, true},     // the ground, when it is not ignored
        {{30, 10}, true, true},    // region B
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(testing::Message() << t.at.first << "," << t.at.second << " ignore " << t.ignoreOutside);
        node->setIgnoreOutOfLineframe(t.ignoreOutside);
        // The counter runs on through the whole loop, so each tap is measured by its difference: 0
        // when the node claimed the touch, 1 when it passed through.
        const int before = reachedBehind_;
        tap(on(t.at.first, t.at.second, origin));
        EXPECT_EQ(reachedBehind_ - before, t.claimed ? 0 : 1);
    }
    EXPECT_EQ(canvasAt(*node, 10, 10), kRed);
    EXPECT_EQ(canvasAt(*node, 30, 10), kRed);
    EXPECT_EQ(canvasAt(*node, 20, 10), kClear);
}

} // namespace
