/*
 * Defines the shared geometry and colour constants and the arithmetic behind vectors, rectangles
 * and affine transforms. A transform maps (x, y) to (a * x + c * y + tx, b * x + d * y + ty), and
 * concat, inverted and translated all depend on that layout.
 */
#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/BlendFunc.h"
#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

const Vec2 Vec2::ZERO(0, 0);
// Anchors are fractions of a size, with y growing upwards: 0 is the bottom or left edge, 1 the top
// or right.
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0, 1);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1, 0);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0);
const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);
const AffineTransform AffineTransform::IDENTITY{};

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::GRAY(166, 166, 166);
const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::TRANSPARENT_BLACK(0, 0, 0, 0);
const Color4F Color4F::WHITE(1, 1, 1, 1);
const Color4F Color4F::BLACK(0, 0, 0, 1);
const Color4F Color4F::TRANSPARENT_BLACK(0, 0, 0, 0);

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE{0x0302, 1};
const BlendFunc BlendFunc::DISABLE{1, 0};

namespace {
// Clamping comes first, as a value outside 0 to 255 would not fit the byte. Rounding takes 0.5 to
// 128.
uint8_t toByte(float channel) {
    float clamped = std::min(1.0f, std::max(0.0f, channel));
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}
} // namespace

Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

// Positive angles turn the x axis towards the y axis: (1, 0) turned by a quarter circle about the
// origin becomes (0, 1).
Vec2 Vec2::rotateByAngle(const Vec2& pivot, float radians) const {
    float cs = std::cos(radians), sn = std::sin(radians);
    Vec2 d = *this - pivot;
    return pivot + Vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
}

Vec2 pointFromString(const std::string& text) {
    float x = 0, y = 0;
    char close = 0;
    // Filled by %n with the offset just past the closing character; %n does not add to the count
    // of 3 tested below.
    int consumed = 0;
    // "{x,y}" with optional blanks; anything else is (0,0).
    if (std::sscanf(text.c_str(), " { %f , %f %c%n", &x, &y, &close, &consumed) == 3 && close == '}') {
        // Only blanks may follow the brace, so "{1,2} x" yields (0,0).
        for (std::size_t i = static_cast<std::size_t>(consumed); i < text.size(); ++i) {
            if (!std::isspace(static_cast<unsigned char>(text[i]))) return Vec2();
        }
        return Vec2(x, y);
    }
    return Vec2();
}

Rect Rect::unionWithRect(const Rect& o) const {
    float minX = std::min(getMinX(), o.getMinX());
    float minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX());
    float maxY = std::max(getMaxY(), o.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Gives the upright box around the four mapped corners, so a turned rectangle grows: a unit square
// at 45 degrees comes out about 1.41 wide.
Rect AffineTransform::apply(const Rect& r) const {
    Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                       apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& first) const {
    // result(p) = this(first(p))
    AffineTransform r;
    r.a = a * first.a + c * first.b;
    r.b = b * first.a + d * first.b;
    r.c = a * first.c + c * first.d;
    r.d = b * first.c + d * first.d;
    // The first shift passes through this matrix: moving by 3 and then scaling by 2 gives tx = 6.
    r.tx = a * first.tx + c * first.ty + tx;
    r.ty = b * first.tx + d * first.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // A zero determinant squashes the plane to a line or point, which cannot be undone, so the
    // identity is returned instead of dividing by zero.
    if (det == 0.0f) return IDENTITY;
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the shift in the inverse's own scale: for scale 2 and tx 6, det is 4 and this gives
    // -12 / 4 = -3.
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

// The shift happens before this transform, so it is measured in local units.
AffineTransform AffineTransform::translated(float x, float y) const {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return concat(t);
}

} // namespace engine
