/*
 * Checks what a stamp does to single canvas pixels: which blend it uses, which texels it rejects,
 * where it may land and how far apart a stroke sets its stamps. Each test sets a brush and a
 * target, paints at points, and reads the canvas back. The brush decides which pixels are touched
 * and the target picture, at its own place on the canvas, gives their colour. Blending depends on
 * call order, because the brush type picks the blend at the moment it is set.
 */
#include <gtest/gtest.h>

#include "ScribbleTestSupport.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/BlendFunc.h"
#include "engine/core/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "scribble/ScribbleNode.h"

using namespace engine;
using namespace scribbletest;

namespace {

// A 64 x 64 canvas whose picture coordinates are world coordinates.
class ScribblePaintTest : public CanvasTest {
protected:
    // With the node at (32, 32) the canvas's bottom-left corner falls on the world origin, so one
    // pair of numbers serves for painting and for reading back.
    Vec2 origin() const override { return Vec2(kSize / 2, kSize / 2); }
    Scribble* scribble() const { return node_->getScribble(); }
    /// A solid target over the whole canvas.
    void solidTarget(Color4B color) {
        // Centred and as large as the canvas, so every stamp inside the canvas finds target colour
        // beneath it.
        node_->useTarget(spriteAt(gltest::solidTexture(kSize, kSize, color), kSize / 2, kSize / 2));
    }
};

// Opaque blue canvas; an 8 x 8 brush whose middle 4 x 4 is opaque and the rest transparent; a red target
// at half alpha, (128, 0, 0, 128) premultiplied. One stamp at (32, 32) covers 28..35, its opaque middle 30..33.
TEST_F(ScribblePaintTest, EachBrushTypeBlendsTheStampIntoTheCanvasByItsTable) {
    struct Case {
        const char* name;
        Scribble::BrushType type;
        bool antiAliased;
        bool solid;
        float rate;
        Color4B expected;
    };
    // Worked from canvas (0, 0, 255, 255) and stamp (128, 0, 0, 128). Source-over keeps 127/255 of
    // the blue, which gives 127. Straight alpha also scales the stamp by its own alpha, 128 x 128
    // / 255 = 64, and 64 + 127 = 191 for alpha. Fade leaves 255 x 128 / 255 = 128, and the soft
    // fade 255 x 0.75 = 191.
    const Case cases[] = {
        {"normal replaces", Scribble::kBrushTypeNormal, false, true, 1.0f, Color4B(128, 0, 0, 128)},
        {"normal anti-aliased is source-over", Scribble::kBrushTypeNormal, true, true, 1.0f, Color4B(128, 0, 127, 255)},
        {"blend is premultiplied source-over", Scribble::kBrushTypeBlend, false, true, 1.0f, Color4B(128, 0, 127, 255)},
        {"alpha is straight source-over", Scribble::kBrushTypeAlpha, false, true, 1.0f, Color4B(64, 0, 127, 191)},
        {"fade multiplies by the stamp's alpha", Scribble::kBrushTypeFade, false, true, 1.0f, Color4B(0, 0, 128, 128)},
        {"fade with a soft brush keeps 1 - rate", Scribble::kBrushTypeFade, false, false, 0.25f, Color4B(0, 0, 191, 191)},
        {"clear makes it transparent", Scribble::kBrushTypeClear, false, true, 1.0f, Color4B(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A node of its own for each case, so that no canvas colour, flag or blend carries over
        // from the one before.
        RefPtr<ScribbleNode> node(ScribbleNode::create(Size(kSize, kSize)));
        node->setPosition(kSize / 2, kSize / 2);
        node->getCanvas()->clear(0, 0, 1, 1);
        node->getScribble()->setBrush(maskTexture(8, [](int x, int y) { return x >= 2 && x < 6 && y >= 2 && y < 6; }));
        // Must come before useBrush(): the flag has no effect on the blend until the type is next
        // set.
        node->setAntiAliasingBrush(c.antiAliased);
        node->useBrush(c.type);
        node->setBrushSolid(c.solid, c.rate);
        node->useTarget(spriteAt(gltest::solidTexture(kSize, kSize, Color4B(255, 0, 0, 128)), kSize / 2, kSize / 2));
        node->paint(Vec2(32, 32));

        RefPtr<Image> image = snapshot(node->getCanvas());
        EXPECT_COLOR_NEAR(at(image.get(), 30, 30), c.expected);
        EXPECT_COLOR_NEAR(at(image.get(), 33, 33), c.expected);
        // This pixel is inside the stamp but under a transparent brush texel. Without the discard,
        // the replacing and clearing types would wipe out the blue here.
        EXPECT_COLOR_NEAR(at(image.get(), 29, 31), kBlue) << "transparent brush texels are discarded";
        EXPECT_COLOR_NEAR(at(image.get(), 20, 20), kBlue) << "outside the stamp";
    }
}

TEST_F(ScribblePaintTest, TheColourIsTheTargetPictureUnderTheBrush) {
    // The target's quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    node_->useTarget(spriteAt(gltest::quadrantTexture(kSize, kSize), kSize / 2, kSize / 2));
    // A brush as large as the canvas copies the whole target in one stamp.
    scribble()->setBrush(squareBrush(kSize));
    node_->paint(Vec2(32, 32));
    RefPtr<Image> copied = canvas();
    EXPECT_COLOR_NEAR(at(copied.get(), 5, 60), kRed);
    EXPECT_COLOR_NEAR(at(copied.get(), 60, 60), kGreen);
    EXPECT_COLOR_NEAR(at(copied.get(), 5, 5), kBlue);
    EXPECT_COLOR_NEAR(at(copied.get(), 60, 5), kWhite);

    // A small brush lays the target's colour where it stamps, against a target placed off-centre.
    node_->resetCanvas();
    scribble()->setBrush(squareBrush(4));
    // This target covers x 32 to 63 and y 0 to 31, so (40, 24) and (56, 8) fall in opposite
    // quadrants. The colour therefore follows the target's place, not the canvas's. Neither
    // 4-point stamp reaches (48, 16).
    node_->useTarget(spriteAt(gltest::quadrantTexture(32, 32), 48, 16));
    node_->paint(Vec2(40, 24));  // top-left quadrant of the target
    node_->paint(Vec2(56, 8));   // its bottom-right quadrant
    RefPtr<Image> stamped = canvas();
    EXPECT_COLOR_NEAR(at(stamped.get(), 40, 24), kRed);
    EXPECT_COLOR_NEAR(at(stamped.get(), 56, 8), kWhite);
    EXPECT_COLOR_NEAR(at(stamped.get(), 48, 16), kClear);
}

TEST_F(ScribblePaintTest, AStampOnTheBorderIsPaintedAndOneUnitOutsideIsSkipped) {
    solidTarget(kRed);
    scribble()->setBrush(squareBrush(8));
    // The border itself still counts as inside. The 8-point brush spans 60 to 67, and the part up
    // to 63 shows.
    node_->paint(Vec2(64, 64));
    node_->paint(Vec2(0, 0));
    // Centred here the brush would span 61 to 68 and reach column 63. That column staying clear
    // shows the stamp was skipped whole, not clipped; row 0 shows the same for the stamp at y =
    // -1.
    node_->paint(Vec2(65, 32));
    node_->paint(Vec2(32, -1));
    RefPtr<Image> image = canvas();
    EXPECT_COLOR_NEAR(at(image.get(), 63, 63), kRed);
    EXPECT_COLOR_NEAR(at(image.get(), 0, 0), kRed);
    EXPECT_COLOR_NEAR(at(image.get(), 63, 32), kClear);
    EXPECT_COLOR_NEAR(at(image.get(), 32, 0), kClear);
}

// A 16-point brush with one opaque texel right of and below its centre marks exactly where it stamps.
TEST_F(ScribblePaintTest, ASegmentStampsAQuarterBrushWidthApartFromItsStart) {
    solidTarget(kRed);
    // A stamp at (10, 30) spans x 2 to 17 and y 22 to 37. Texel (8, 8), counted from the top-left,
    // therefore marks pixel (10, 29), which is why row 29 is read below.
    scribble()->setBrush(maskTexture(16, [](int x, int y) { return x == 8 && y == 8; }));
    node_->paint(Vec2(10, 30), Vec2(20, 30));
    node_->paint(Vec2(10, 20), Vec2(10.9f, 20));  // 0.9 points: nothing
    RefPtr<Image> image = canvas();
    for (int x = 8; x <= 22; ++x) {
        SCOPED_TRACE(x);
        // A quarter of 16 is a step of 4, giving 10, 14 and 18. The next would be 22, past the
        // end, and the end point 20 gets no stamp of its own.
        const bool stamped = x == 10 || x == 14 || x == 18;
        EXPECT_COLOR_NEAR(at(image.get(), x, 29), stamped ? kRed : kClear);
    }
    EXPECT_COLOR_NEAR(at(image.get(), 10, 19), kClear);
}

TEST_F(ScribblePaintTest, ABrushNarrowerThanFourPointsStillEndsItsStroke) {
    solidTarget(kRed);
    scribble()->setBrush(squareBrush(1));
    // A quarter of this brush is 0.25 points, which would come to nothing if cut to whole points,
    // and a stroke with no step would never end. Pixel 15 must stay clear: steps of 0.25 would
    // stamp at 15.25 and colour it.
    node_->paint(Vec2(10.5f, 10.5f), Vec2(15.5f, 10.5f));
    RefPtr<Image> image = canvas();
    for (int x = 10; x < 15; ++x) EXPECT_COLOR_NEAR(at(image.get(), x, 10), kRed) << x;
    EXPECT_COLOR_NEAR(at(image.get(), 15, 10), kClear);
}

TEST_F(ScribblePaintTest, WithoutATargetStampsAreSkippedWithOneLogLine) {
    scribble()->setBrush(squareBrush(8));
    LogCapture log;
    node_->paint(Vec2(32, 32));
    // This stroke is long enough for many stamps, yet it and the single stamp before it share one
    // log line.
    node_->paint(Vec2(10, 10), Vec2(50, 10));
    EXPECT_EQ(log.count("stamps skipped"), 1);
    EXPECT_COLOR_NEAR(at(canvas().get(), 32, 32), kClear);

    solidTarget(kGreen);
    node_->paint(Vec2(32, 32));
    EXPECT_COLOR_NEAR(at(canvas().get(), 32, 32), kGreen);
}

TEST_F(ScribblePaintTest, ASecondTargetShowingTheSameTextureKeepsTheFirstAndItsPlace) {
    Texture2D* picture = gltest::quadrantTexture(32, 32);
    Sprite* first = spriteAt(picture, 16, 16);
    Sprite* second = spriteAt(picture, 48, 48);
    node_->useTarget(first);
    // The texture is the one already in use, so the current sprite stays and the new position is
    // ignored.
    node_->useTarget(second);
    EXPECT_EQ(scribble()->getTarget(), first);
    scribble()->setBrush(squareBrush(4));
    // Within the first target's area of 0 to 31; the second one, at (48, 48), does not reach this
    // point.
    node_->paint(Vec2(8, 24));  // the first target's top-left quadrant
    EXPECT_COLOR_NEAR(at(canvas().get(), 8, 24), kRed);

    Sprite* other = spriteAt(gltest::solidTexture(32, 32, kBlue), 16, 16);
    node_->useTarget(other);
    EXPECT_EQ(scribble()->getTarget(), other);
    LogCapture log;
    scribble()->setTarget(nullptr);
    // A refused null leaves the current target in place and writes exactly one log line.
    EXPECT_EQ(scribble()->getTarget(), other) << "null is refused";
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ScribblePaintTest, BlendFollowsTheTypeAndTheAntiAliasedFlagOnlyWhenTheTypeIsSet) {
    const BlendFunc replace{BlendFunc::kOne, BlendFunc::kZero};
    const BlendFunc over{BlendFunc::kOne, BlendFunc::kOneMinusSrcAlpha};
    scribble()->setBrushType(Scribble::kBrushTypeNormal);
    // Raising the flag alone leaves the replacing blend. Setting the same type again applies it,
    // so that call must not be skipped as a repeat.
    scribble()->setAntiAliasingBrush(true);
    EXPECT_EQ(scribble()->getBrush()->getBlendFunc(), replace);
    scribble()->setBrushType(Scribble::kBrushTypeNormal);
    EXPECT_EQ(scribble()->getBrush()->getBlendFunc(), over);

    scribble()->setBrushType(Scribble::kBrushTypeFade);
    // The value is stored as the type, but the blend last chosen, fade's, stays in force.
    scribble()->setBrushType(static_cast<Scribble::BrushType>(7));
    EXPECT_EQ(scribble()->getBrushType(), 7);
    EXPECT_EQ(scribble()->getBrush()->getBlendFunc(), (BlendFunc{BlendFunc::kZero, BlendFunc::kSrcAlpha}));

    scribble()->setBrush(squareBrush(8));
    EXPECT_EQ(scribble()->getBrush()->getBlendFunc(), (BlendFunc{BlendFunc::kZero, BlendFunc::kSrcAlpha}))
        << "a new brush picture keeps the type's blend";
}

// Left half of the brush at alpha 0.4, right half at 0.8.
TEST_F(ScribblePaintTest, AlphaTestsRejectFaintBrushTexelsAndReportValuesOutOfRange) {
    solidTarget(kRed);
    scribble()->setBrush(gltest::makeTexture(8, 8, [](int x, int) {
        // 102 / 255 is 0.4 and 204 / 255 is 0.8, on either side of the 0.5 threshold. The stamp
        // spans 28 to 35, so column 29 is faint and column 34 strong.
        return Color4B(255, 255, 255, x < 4 ? 102 : 204);
    }));
    node_->setBrushAlphaTestValue(0.5f);
    node_->paint(Vec2(32, 32));
    RefPtr<Image> image = canvas();
    EXPECT_COLOR_NEAR(at(image.get(), 29, 32), kClear);
    EXPECT_COLOR_NEAR(at(image.get(), 34, 32), kRed);

    LogCapture log;
    // Reported but still applied: no alpha reaches 1.5, so the next stamp loses even its strong
    // half.
    node_->setBrushAlphaTestValue(1.5f);
    scribble()->setTargetAlphaTestValue(-0.1f);
    EXPECT_EQ(log.count("Apha value must in [0.0,1.0]"), 2);
    // Column 34 is already red from the first stamp and has to be cleared for the last check to
    // mean anything.
    node_->resetCanvas();
    node_->paint(Vec2(32, 32));
    EXPECT_COLOR_NEAR(at(canvas().get(), 34, 32), kClear) << "the value is set all the same";
}

TEST_F(ScribblePaintTest, TargetTexelsBelowTheTargetThresholdAreNotPainted) {
    // Target: left half at alpha 0.2, right half opaque.
    node_->useTarget(spriteAt(gltest::makeTexture(kSize, kSize, [](int x, int) {
        // 51 / 255 is 0.2, below the threshold set further down.
        return Color4B(255, 0, 0, x < kSize / 2 ? 51 : 255);
    }), kSize / 2, kSize / 2));
    // The brush is opaque and covers everything, so only the target's alpha can keep a pixel from
    // being painted.
    scribble()->setBrush(squareBrush(kSize));
    scribble()->setTargetAlphaTestValue(0.5f);
    node_->paint(Vec2(32, 32));
    RefPtr<Image> image = canvas();
    EXPECT_COLOR_NEAR(at(image.get(), 10, 32), kClear);
    EXPECT_COLOR_NEAR(at(image.get(), 50, 32), kRed);
}

TEST_F(ScribblePaintTest, EachPainterHasItsOwnProgramAndTakesItOutOfTheCacheWhenItGoes) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    // Already includes the program of the fixture's own node, so every count below is relative to
    // this one.
    const std::size_t before = cache->getGLProgramCount();
    RefPtr<ScribbleNode> other(ScribbleNode::create(Size(8, 8)));
    EXPECT_EQ(cache->getGLProgramCount(), before + 1);
    EXPECT_NE(other->getScribble()->getProgramName(), scribble()->getProgramName());
    // Finding the text at position 0 means the name starts with it: painters share this prefix and
    // differ in the rest.
    EXPECT_EQ(other->getScribble()->getProgramName().rfind("kScribbleShaderName", 0), 0u);
    EXPECT_NE(other->getScribble()->getBrush()->getGLProgram(), scribble()->getBrush()->getGLProgram());

    // Rebuilding keeps one program under the painter's name.
    other->getScribble()->setBrushShader();
    // The rebuilt program takes the place of the old one under the same name; a second entry would
    // make the count before + 2.
    EXPECT_EQ(cache->getGLProgramCount(), before + 1);

    other = nullptr;
    // The pool may still hold a share of the node, so it is emptied to let the painter go before
    // the count is read.
    AutoreleasePool::current()->clear();
    EXPECT_EQ(cache->getGLProgramCount(), before);
}

} // namespace
