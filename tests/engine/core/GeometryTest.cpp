/*
 * Pins down the conventions of the geometry and colour types: which text is accepted, whether
 * edges count, the order in which transforms combine, and how colours round.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Mat4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

using namespace engine;

TEST(GeometryTest, PointTextsParseOrGiveZero) {
    struct Case {
        const char* text;
        Vec2 expected;
    } cases[] = {
        {"{1,5}", {1, 5}},        {"{ 2.5 , -3 }", {2.5f, -3}}, {"{1,5} ", {1, 5}}, {"1,5", {0, 0}},
        {"{1,5", {0, 0}},         {"{a,b}", {0, 0}},            {"", {0, 0}},        {"{1,5}x", {0, 0}},
    };
    // Spaces inside or after the braces are fine, but missing braces or trailing text reject the
    // whole string instead of giving a partial point.
    for (const Case& c : cases) {
        EXPECT_EQ(pointFromString(c.text), c.expected) << c.text;
    }
}

TEST(GeometryTest, RectContainsIntersectsAndUnites) {
    Rect r(0, 0, 10, 20);
    // Edges are inclusive: the far corner is contained, and rectangles that touch at one corner
    // intersect.
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_FALSE(r.containsPoint({10.1f, 5}));
    EXPECT_TRUE(r.intersectsRect(Rect(10, 20, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(11, 0, 5, 5)));
    // The union spans x from -5 to 10 and y from 0 to 35, hence the size 15 by 35.
    EXPECT_EQ(r.unionWithRect(Rect(-5, 5, 5, 30)), Rect(-5, 0, 15, 35));
}

TEST(GeometryTest, AffineConcatAppliesFirstThenThis) {
    AffineTransform scale{2, 0, 0, 2, 0, 0};
    AffineTransform move{1, 0, 0, 1, 10, 0};
    // (1,1) scales to (2,2) and moves to (12,2); the opposite order would give (22,2).
    Vec2 p = move.concat(scale).apply(Vec2(1, 1));  // scale, then move
    EXPECT_EQ(p, Vec2(12, 2));
    Vec2 back = move.concat(scale).inverted().apply(p);
    EXPECT_TRUE(back.fuzzyEquals(Vec2(1, 1), 1e-5f));
}

TEST(GeometryTest, Mat4MatchesAffineAndInverts) {
    AffineTransform t{0, 1, -1, 0, 5, 7};  // quarter turn and a move
    Mat4 m = Mat4::fromAffine(t);
    Vec2 p = m.transformPoint(Vec2(2, 3));
    EXPECT_TRUE(p.fuzzyEquals(t.apply(Vec2(2, 3)), 1e-5f));
    Vec2 q = m.inverted().transformPoint(p);
    EXPECT_TRUE(q.fuzzyEquals(Vec2(2, 3), 1e-4f));
    Mat4 ortho = Mat4::orthographic(0, 640, 0, 960, -1, 1);
    EXPECT_TRUE(ortho.transformPoint(Vec2(640, 960)).fuzzyEquals(Vec2(1, 1), 1e-5f));
}

TEST(GeometryTest, ColoursConvertBetweenByteAndFloat) {
    Color4F f(Color4B(255, 0, 128, 51));
    EXPECT_FLOAT_EQ(f.r, 1.0f);
    EXPECT_NEAR(f.a, 0.2f, 1e-6f);
    EXPECT_EQ(Color4B(f), Color4B(255, 0, 128, 51));
    // Out-of-range channels clamp to 255 and 0, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color4B(Color4F(2.0f, -1.0f, 0.5f, 1.0f)), Color4B(255, 0, 128, 255));
}
