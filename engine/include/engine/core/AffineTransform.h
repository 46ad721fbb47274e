#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding box of `r` after this transform.
    Rect apply(const Rect& r) const;
    /// This transform applied after `first` (first, then this).
    AffineTransform concat(const AffineTransform& first) const;
    AffineTransform inverted() const;
    AffineTransform translated(float x, float y) const;

    static const AffineTransform IDENTITY;
};

} // namespace engine
