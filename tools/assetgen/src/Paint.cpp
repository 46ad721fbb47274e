/*
 * Computes the colour of a paint at a point: gradients turn the position into a fraction, clamp it
 * to 0..1 and mix the two colours.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Paint Paint::linear(Point from, Color c0, Point to, Color c1) { return Paint(Kind::Linear, from, to, c0, c1, 1.0f); }

Paint Paint::radial(Point centre, float radius, Color inner, Color outer) {
    // The minimum radius keeps at() from dividing by zero.
    return Paint(Kind::Radial, centre, centre, inner, outer, std::max(radius, 1e-3f));
}

Color Paint::at(float x, float y) const {
    switch (kind_) {
        case Kind::Solid:
            return c0_;
        case Kind::Linear: {
            const float dx = p1_.x - p0_.x;
            const float dy = p1_.y - p0_.y;
            const float len2 = dx * dx + dy * dy;
            // Projects the point onto the gradient line: from (0, 0) to (0, 160), y = 40 gives
            // 0.25 whatever x is. Coinciding ends give c0 everywhere.
            const float t = len2 > 0.0f ? ((x - p0_.x) * dx + (y - p0_.y) * dy) / len2 : 0.0f;
            return mix(c0_, c1_, std::clamp(t, 0.0f, 1.0f));
        }
        case Kind::Radial: {
            const float d = std::hypot(x - p0_.x, y - p0_.y) / radius_;
            return mix(c0_, c1_, std::clamp(d, 0.0f, 1.0f));
        }
    }
    return c0_;
}

}  // namespace assetgen
