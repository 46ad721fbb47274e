#pragma once

#include "Color.h"
#include "Path.h"

namespace assetgen {

/// What a filled area is coloured with: one colour or a two-colour gradient.
class Paint {
public:
    /// Implicit on purpose: wherever a paint is asked for, a plain colour will do.
    Paint(Color color) : kind_(Kind::Solid), c0_(color), c1_(color) {}
    /// Colour c0 at `from`, c1 at `to`, clamped beyond both.
    static Paint linear(Point from, Color c0, Point to, Color c1);
    /// Colour `inner` at the centre, `outer` at `radius` and beyond.
    static Paint radial(Point centre, float radius, Color inner, Color outer);

    Color at(float x, float y) const;
    bool isSolid() const { return kind_ == Kind::Solid; }

private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, Point p0, Point p1, Color c0, Color c1, float radius)
        : kind_(kind), p0_(p0), p1_(p1), c0_(c0), c1_(c1), radius_(radius) {}

    Kind kind_;
    Point p0_;
    Point p1_;
    Color c0_;
    Color c1_;
    float radius_ = 1.0f;
};

}  // namespace assetgen
