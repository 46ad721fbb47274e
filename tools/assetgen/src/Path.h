#pragma once

#include <vector>

namespace assetgen {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

/// One closed outline; the last point joins the first.
using Contour = std::vector<Point>;
/// Outlines filled together with the non-zero winding rule: contours of the same turning direction
/// add up, a contour turning the other way cuts a hole.
using Path = std::vector<Contour>;

/// Builders of the shapes every picture is drawn with. Picture coordinates: x right, y down, in pixels.
/// Every builder returns contours of the same (positive) turning direction unless it says otherwise.
namespace shapes {

Contour rect(float x, float y, float w, float h);
Contour roundRect(float x, float y, float w, float h, float radius);
Contour ellipse(float cx, float cy, float rx, float ry);
inline Contour circle(float cx, float cy, float r) { return ellipse(cx, cy, r, r); }
/// A star with `points` tips, the first pointing up.
Contour star(float cx, float cy, float outer, float inner, int points);
/// A pie slice from angle a0 to a1 (radians, 0 = right, clockwise on screen).
Contour sector(float cx, float cy, float r, float a0, float a1);

/// The same contour turning the other way (to cut a hole).
Contour reversed(Contour contour);
/// The contour turned to the positive direction whatever it was.
Contour positive(Contour contour);

/// The area between two nested contours: `outer` filled, `inner` cut out.
Path ring(const Contour& outer, const Contour& inner);
/// A thick line through `points` with round joins and ends.
Path polyline(const std::vector<Point>& points, float width, bool closed = false);
/// Moves every point by (dx, dy).
Contour translated(Contour contour, float dx, float dy);
/// Rotates every point by `radians` around (cx, cy).
Contour rotated(Contour contour, float cx, float cy, float radians);

}  // namespace shapes
}  // namespace assetgen
