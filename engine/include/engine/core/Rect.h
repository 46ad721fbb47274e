#pragma once

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

/// An axis-aligned rectangle: origin at the bottom-left corner (y up) and a size.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    /// True when `p` lies inside or on the border.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    /// True when the two rectangles overlap or touch.
    bool intersectsRect(const Rect& o) const {
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    /// The smallest rectangle holding both.
    Rect unionWithRect(const Rect& o) const;
    bool equals(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator==(const Rect& o) const { return equals(o); }

    static const Rect ZERO;
};

} // namespace engine
