#include <gtest/gtest.h>

#include "ScribbleTestSupport.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "scribble/ScribblePatternNode.h"
#include "scribble/ScribbleShapeNode.h"
#include "scribble/ScribbleUtil.h"

using namespace engine;
using namespace scribbletest;

namespace {

constexpr int kSize = 64;

Color4F floats(Color4B c) { return Color4F(c); }

// The region map: eight columns of 8 points, each a colour against the region colour (100, 100, 100).
const Color4B kRegion(100, 100, 100, 255);
const Color4B kColumns[8] = {
    Color4B(100, 100, 100, 255),  // the region itself
    Color4B(101, 100, 100, 255),  // one step off: within even a tolerance of 0
    Color4B(102, 100, 100, 255),  // two steps off
    Color4B(100, 100, 210, 255),  // 110 off: within 110
    Color4B(100, 211, 100, 255),  // 111 off
    Color4B(0, 0, 0, 0),          // transparent
    Color4B(100, 100, 100, 128),  // the region colour at half alpha
    Color4B(100, 100, 255, 255),  // 155 off
};

// Canvases whose picture coordinates are world coordinates, painted with one brush over the whole canvas.
class ScribbleRegionTest : public gltest::GLTest {
protected:
    std::string regionMap() {
        return writePicture("regions.png", kSize, kSize, [](int x, int) { return kColumns[x / 8]; });
    }
    template <typename Canvas>
    RefPtr<Canvas> make() {
        RefPtr<Canvas> node(Canvas::create(Size(kSize, kSize)));
        node->setPosition(kSize / 2, kSize / 2);
        node->getScribble()->setBrush(squareBrush(kSize));
        return node;
    }
};


TEST_F(ScribbleRegionTest, PatternPaintStaysInTheRegionWithinTheTolerance) {
    struct Case {
        int tolerance;
        bool painted[8];
    };
    // The region colour is compared premultiplied by the pattern's alpha, so column 6 matches.
    const Case cases[] = {
        {0, {true, true, false, false, false, false, true, false}},
        {110, {true, true, true, true, false, false, true, false}},
    };
    const std::string map = regionMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tolerance);
        RefPtr<ScribblePatternNode> node = make<ScribblePatternNode>();
        ASSERT_TRUE(node->setPattern(map));
        node->setTolerance(c.tolerance);
        node->setPatternColor(floats(kRegion));
        node->useTarget(floats(kGreen));
        node->paint(Vec2(32, 32));
        RefPtr<Image> image = snapshot(node->getCanvas());
        for (int column = 0; column < 8; ++column) {
            SCOPED_TRACE(column);
            // Paint is weighed by the pattern's alpha: half alpha takes half the colour.
            const Color4B expected = !c.painted[column] ? kClear
                                     : column == 6      ? Color4B(0, 128, 0, 128)
                                                        : kGreen;
            EXPECT_COLOR_NEAR(at(image.get(), column * 8 + 4, 32), expected);
        }
    }
}

TEST_F(ScribbleRegionTest, TransparentPatternPixelsAreNeverPaintedWhateverTheRegionColour) {
    RefPtr<ScribblePatternNode> node = make<ScribblePatternNode>();
    ASSERT_TRUE(node->setPattern(regionMap()));
    node->setTolerance(255);
    node->setPatternColor(Color4F(0, 0, 0, 0));
    node->useTarget(floats(kRed));
    node->paint(Vec2(32, 32));
    RefPtr<Image> image = snapshot(node->getCanvas());
    EXPECT_COLOR_NEAR(at(image.get(), 5 * 8 + 4, 32), kClear);
    EXPECT_COLOR_NEAR(at(image.get(), 7 * 8 + 4, 32), kRed);
    EXPECT_COLOR_NEAR(at(image.get(), 2, 32), kRed);
}

TEST_F(ScribbleRegionTest, APatternTargetPictureIsLaidFromThePatternsTopLeftCorner) {
    RefPtr<ScribblePatternNode> node = make<ScribblePatternNode>();
    // A 32 x 32 opaque pattern in the middle of the canvas: its top-left corner is at (16, 48).
    ASSERT_TRUE(node->setPattern(writePicture("square.png", 32, 32, kWhite)));
    node->setPatternColor(floats(kWhite));
    node->useTarget(spriteAt(gltest::quadrantTexture(32, 32), 0, 0));  // where it stands does not matter
    node->getScribble()->setBrush(squareBrush(32));
    node->paint(Vec2(32, 32));
    RefPtr<Image> image = snapshot(node->getCanvas());
    EXPECT_COLOR_NEAR(at(image.get(), 20, 44), kRed);
    EXPECT_COLOR_NEAR(at(image.get(), 44, 44), kGreen);
    EXPECT_COLOR_NEAR(at(image.get(), 20, 20), kBlue);
    EXPECT_COLOR_NEAR(at(image.get(), 44, 20), kWhite);
}

TEST_F(ScribbleRegionTest, PatternIsKeptDecodedForLookUpsAndAMissingOneKeepsThePrevious) {
    RefPtr<ScribblePatternNode> node = make<ScribblePatternNode>();
    EXPECT_EQ(node->getPatternImage(), nullptr);
    ASSERT_TRUE(node->setPattern(regionMap()));
    Image* decoded = node->getPatternImage();
    ASSERT_TRUE(decoded);
    EXPECT_EQ(ScribbleUtil::getInstance()->getColor(decoded, Vec2(3 * 8 + 2, 10)), kColumns[3]);
    Sprite* pattern = node->getScribble()->getTarget();

    LogCapture log;
    EXPECT_FALSE(node->setPattern(scratchFolder() + "missing.png"));
    EXPECT_TRUE(log.contains("missing.png"));
    EXPECT_EQ(node->getPatternImage(), decoded);
    EXPECT_EQ(node->getScribble()->getTarget(), pattern);
}

TEST_F(ScribbleRegionTest, ShapePaintStaysWhereTheShapeIsNotTransparent) {
    RefPtr<ScribbleShapeNode> node = make<ScribbleShapeNode>();
    // Right half opaque, left half transparent but for one faint column.
    ASSERT_TRUE(node->setShape(writePicture("shape.png", kSize, kSize, [](int x, int) {
        return x >= kSize / 2 ? kWhite : (x == 8 ? Color4B(255, 255, 255, 1) : kClear);
    })));
    node->useTargetColor(floats(kBlue));
    node->paint(Vec2(32, 32));
    RefPtr<Image> image = snapshot(node->getCanvas());
    EXPECT_COLOR_NEAR(at(image.get(), 50, 10), kBlue);
    EXPECT_COLOR_NEAR(at(image.get(), 20, 10), kClear);
    EXPECT_COLOR_NEAR(at(image.get(), 8, 10), kBlue) << "any alpha above 0 takes paint";

    LogCapture log;
    EXPECT_FALSE(node->setShape(scratchFolder() + "missing.png"));
    node->resetCanvas();
    node->paint(Vec2(32, 32));
    EXPECT_COLOR_NEAR(at(snapshot(node->getCanvas()).get(), 20, 10), kClear) << "the first shape still holds";
}

} // namespace
