/*
 * Checks the scribble helpers on inputs small enough to work out by hand. The first groups need no
 * GL fixture: they cover pixel look-up, the points along a stroke, names built from addresses and
 * the millisecond clock. The last group compiles shader programs and renders a sprite, so it runs
 * on the GL fixture. The helper and the program cache are shared instances, so tests that load a
 * program remove its name before they end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ScribbleTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Node.h"
#include "scribble/ScribbleUtil.h"

using namespace engine;
using namespace scribbletest;

namespace {

ScribbleUtil* util() { return ScribbleUtil::getInstance(); }

// Pixel (column, row) of the 10 x 10 picture holds (column, row, 7, 200); rows run from the top.
RefPtr<Image> numberedPicture() {
    // Red and green carry the pixel's own column and row, so a wrong look-up tells which pixel was
    // read instead.
    return RefPtr<Image>(gltest::makeImage(10, 10, [](int x, int y) {
        return Color4B(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 200);
    }));
}

TEST(ScribbleUtilColor, ReadsRowsFromTheTopWithYUpAndClampsIntoThePicture) {
    RefPtr<Image> picture = numberedPicture();
    struct Case {
        Vec2 point;
        int column, row;
    };
    // The column is the whole part of x and the row that of 10 - y, both then held within 0 to 9.
    // For (4, 1.5) the row is (int)8.5 = 8.
    const Case cases[] = {
        {{-5, -5}, 0, 9},     // below and left of the picture: the bottom-left pixel
        {{3.7f, 9.9f}, 3, 0}, // row (int)(10 - 9.9) = 0
        {{3, 9.5f}, 3, 0},    // y = H - 0.5 reads the top row
        {{0, 0}, 0, 9},       // row 10 clamps to the bottom row
        {{9.99f, 5}, 9, 5},
        {{25, 30}, 9, 0},     // above and right: the top-right pixel
        {{4, 1.5f}, 4, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.point.x << ", " << c.point.y << ")");
        const Color4B color = util()->getColor(picture.get(), c.point);
        EXPECT_EQ(color, Color4B(static_cast<uint8_t>(c.column), static_cast<uint8_t>(c.row), 7, 200));
    }
}

TEST(ScribbleUtilColor, ThreeBytePicturesReadOpaqueAndUndecodedOnesReadClear) {
    // Twelve bytes make 2 x 2 pixels of three bytes, top row first. Point (1, 0) gives row 2,
    // clamped to 1, and so the fourth pixel; (0, 2) gives row 0 and the first. With no alpha byte
    // to read, alpha comes back as 255.
    const unsigned char rgb[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    Image picture;
    ASSERT_TRUE(picture.initWithRawData(rgb, sizeof(rgb), 2, 2));
    EXPECT_EQ(util()->getColor(&picture, Vec2(1, 0)), Color4B(100, 110, 120, 255));
    EXPECT_EQ(util()->getColor(&picture, Vec2(0, 2)), Color4B(10, 20, 30, 255));

    Image undecoded;
    // An image without pixels and a null image both answer with transparent black, so neither
    // needs a check before the call.
    EXPECT_EQ(util()->getColor(&undecoded, Vec2(0, 0)), Color4B(0, 0, 0, 0));
    EXPECT_EQ(util()->getColor(nullptr, Vec2(0, 0)), Color4B(0, 0, 0, 0));
}

TEST(ScribbleUtilInterpolate, StepsFromTheStartAndNeverReachTheEnd) {
    struct Case {
        Vec2 a, b;
        float step;
        std::vector<float> xs;
    };
    // The expected points follow a whole-number counter that starts at 0 and stays below the
    // distance. With step 2.5 it runs 0, then 2.5 cut to 2, then 4.5 cut to 4, then 6 and 8, so
    // the fraction never adds up.
    const Case cases[] = {
        {{0, 0}, {10, 0}, 3, {0, 3, 6, 9}},
        {{0, 0}, {10, 0}, 4, {0, 4, 8}},       // exactly 10 points: 0, 4 and 8
        {{0, 0}, {10, 0}, 2.5f, {0, 2, 4, 6, 8}}, // a fractional step is cut on the whole i each time
        {{0, 0}, {0.9f, 0}, 1, {}},            // shorter than one point: nothing
        {{0, 0}, {4, 0}, 0, {0, 1, 2, 3}},     // a step below 1 still advances by one point
        {{0, 0}, {3, 0}, -2, {0, 1, 2}},
        {{5, 5}, {5, 5}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.b.x << " by " << c.step);
        const std::vector<Vec2> points = util()->interpolate(c.a, c.b, c.step);
        // The sizes must agree before the loop, which indexes both lists by the same i.
        ASSERT_EQ(points.size(), c.xs.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_FLOAT_EQ(points[i].x, c.xs[i]);
            EXPECT_FLOAT_EQ(points[i].y, c.a.y);
        }
    }
    // Along a slope the points are fractions of the distance: 3-4-5.
    const std::vector<Vec2> slope = util()->interpolate(Vec2(1, 1), Vec2(4, 5), 2);
    // The distance is 5, so step 2 gives counters 0, 2 and 4. The second point lies 2 / 5 = 0.4 of
    // the way along both axes.
    ASSERT_EQ(slope.size(), 3u);
    EXPECT_FLOAT_EQ(slope[1].x, 1 + 3 * 0.4f);
    EXPECT_FLOAT_EQ(slope[1].y, 1 + 4 * 0.4f);
}

TEST(ScribbleUtilNames, OneNamePerAddress) {
    int first = 0, second = 0;
    const std::string a = util()->createUniqueGLProgramName("kScribbleShaderName", &first);
    // Finding the prefix at index 0 shows that the name starts with it; the longer size below
    // shows that something follows.
    EXPECT_EQ(a.rfind("kScribbleShaderName", 0), 0u);
    EXPECT_GT(a.size(), std::string("kScribbleShaderName").size());
    EXPECT_EQ(a, util()->createUniqueGLProgramName("kScribbleShaderName", &first));
    EXPECT_NE(a, util()->createUniqueGLProgramName("kScribbleShaderName", &second));
    // An overlong prefix is cut rather than refused: 600 characters come back as 511 at most.
    EXPECT_LE(util()->createUniqueGLProgramName(std::string(600, 'x'), &first).size(), 511u);
}

TEST(ScribbleUtilClock, MillisecondsOfTheWallClockWrapIn32Bits) {
    ManualClock clock(1700000000);
    ScopedClock scoped(clock);
    // The microsecond part is cut to whole milliseconds, not rounded: 123999 gives 123.
    clock.setWallTime(1700000000, 123999);
    const int64_t millis = 1700000000LL * 1000 + 123;
    // 1700000000123 modulo 2^32 is 3487918203, which reads as -807049093 in a signed 32-bit value.
    // The result is therefore good for differences, not as a date.
    EXPECT_EQ(util()->getCurrentTimeByMicroseconds(), static_cast<int32_t>(static_cast<uint32_t>(millis)));
    clock.setWallTime(1700000001, 0);
    // Subtracting as unsigned gives the true gap even across a wrap: 1000 - 123 = 877.
    EXPECT_EQ(static_cast<uint32_t>(util()->getCurrentTimeByMicroseconds()) - static_cast<uint32_t>(millis), 877u);
}

class ScribbleUtilGLTest : public gltest::GLTest {};

const char* const kRedFragment = "void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }\n";

TEST_F(ScribbleUtilGLTest, LoadedProgramsReplaceTheirNameInTheCacheAndBrokenOnesAreNotCached) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    GLProgram* first = util()->loadGLProgram(Shaders::kPositionTextureColorVert, kRedFragment, "scribble-test");
    ASSERT_TRUE(first);
    EXPECT_EQ(cache->getGLProgram("scribble-test"), first);
    GLProgram* second = util()->loadGLProgram(Shaders::kPositionTextureColorVert, kRedFragment, "scribble-test");
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(cache->getGLProgram("scribble-test"), second);

    // Counted after the good loads, so the failed one must leave the total as it stands.
    const std::size_t count = cache->getGLProgramCount();
    LogCapture log;
    EXPECT_EQ(util()->loadGLProgram(Shaders::kPositionTextureColorVert, "void main() { oops }", "scribble-broken"),
              nullptr);
    EXPECT_EQ(cache->getGLProgramCount(), count);
    EXPECT_TRUE(log.contains("scribble-broken"));
    cache->removeGLProgram("scribble-test");
}

TEST_F(ScribbleUtilGLTest, SetGLProgramReachesEveryDescendant) {
    GLProgram* program = util()->loadGLProgram(Shaders::kPositionTextureColorVert, kRedFragment, "scribble-tree");
    ASSERT_TRUE(program);
    // Only the root is held here. Each parent keeps its child, so the raw pointers below last as
    // long as root does.
    RefPtr<Node> root(Node::create());
    Node* child = Node::create();
    Node* grandchild = Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    util()->setGLProgram(root.get(), program);
    for (Node* node : {root.get(), child, grandchild}) EXPECT_EQ(node->getGLProgram(), program);
    EXPECT_NE(root->getGLProgramState(), child->getGLProgramState()) << "each node gets a state of its own";
    GLProgramCache::getInstance()->removeGLProgram("scribble-tree");
}

TEST_F(ScribbleUtilGLTest, GetImageRendersTheWholeSpriteTopRowFirst) {
    // Unequal sides would expose a swapped width and height, and a different colour in each corner
    // would expose a flip along either axis.
    RefPtr<Sprite> sprite(Sprite::createWithTexture(gltest::quadrantTexture(8, 6)));
    RefPtr<Image> image = util()->getImage(sprite.get());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 8);
    EXPECT_EQ(image->getHeight(), 6);
    EXPECT_COLOR_NEAR(gltest::imagePixel(image.get(), 0, 0), kRed);
    EXPECT_COLOR_NEAR(gltest::imagePixel(image.get(), 7, 0), kGreen);
    EXPECT_COLOR_NEAR(gltest::imagePixel(image.get(), 0, 5), kBlue);
    EXPECT_COLOR_NEAR(gltest::imagePixel(image.get(), 7, 5), kWhite);
    // (4, 3) is half of 8 x 6: the centred sprite is moved there to fill the render area and is
    // not put back, so a caller that needs the old position must save it.
    EXPECT_EQ(sprite->getPosition(), Vec2(4, 3)) << "the sprite stays where it was drawn";
}

} // namespace
