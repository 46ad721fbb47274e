/*
 * Builds outlines as lists of points, with curves cut into short straight segments. The closed
 * shapes pass through positive(), which gives them one common direction. ring() and polyline()
 * combine such contours into a path: under a nonzero winding rule, overlapping pieces then merge,
 * and a reversed inner contour leaves a hole.
 */
#include "Path.h"

#include <algorithm>
#include <cmath>

namespace assetgen::shapes {
namespace {

constexpr float kPi = 3.14159265358979f;

// Shoelace sum, whose sign tells the direction of the points. The corners (0,0), (1,0), (1,1),
// (0,1) give +1, the reverse order -1, and an empty contour 0.
float signedArea(const Contour& c) {
    float area = 0.0f;
    for (size_t i = 0, n = c.size(); i < n; ++i) {
        const Point& p = c[i];
        const Point& q = c[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    return area * 0.5f;
}

// Enough segments that the chord error stays well under a pixel.
int segmentsFor(float radius) { return std::clamp(static_cast<int>(radius * 0.9f) + 16, 16, 720); }

// Appends segments + 1 points, both ends included. segments is a divisor and must be at least 1.
void arc(Contour& out, float cx, float cy, float rx, float ry, float a0, float a1, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
}

}  // namespace

Contour positive(Contour contour) {
    if (signedArea(contour) < 0.0f) std::reverse(contour.begin(), contour.end());
    return contour;
}

Contour reversed(Contour contour) {
    std::reverse(contour.begin(), contour.end());
    return contour;
}

Contour rect(float x, float y, float w, float h) { return positive({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}); }

Contour roundRect(float x, float y, float w, float h, float radius) {
    // Capped at half the shorter side so that corners can't overlap: a 100 by 40 box with radius
    // 30 gets 20.
    const float r = std::min({radius, w * 0.5f, h * 0.5f});
    if (r <= 0.0f) return rect(x, y, w, h);
    const int n = std::max(4, segmentsFor(r) / 4);
    Contour c;
    // The four arcs must follow one another around the box, since the straight sides are just the
    // joins between one arc's end and the next one's start.
    arc(c, x + w - r, y + r, r, r, -kPi * 0.5f, 0.0f, n);
    arc(c, x + w - r, y + h - r, r, r, 0.0f, kPi * 0.5f, n);
    arc(c, x + r, y + h - r, r, r, kPi * 0.5f, kPi, n);
    arc(c, x + r, y + r, r, r, kPi, kPi * 1.5f, n);
    return positive(std::move(c));
}

Contour ellipse(float cx, float cy, float rx, float ry) {
    const int n = segmentsFor(std::max(rx, ry));
    Contour c;
    // Stops one step short of a full turn so that the first point isn't repeated. With n = 16, 15
    // segments give 16 points, the last at 337.5 degrees.
    arc(c, cx, cy, rx, ry, 0.0f, 2.0f * kPi * (1.0f - 1.0f / static_cast<float>(n)), n - 1);
    return positive(std::move(c));
}

Contour star(float cx, float cy, float outer, float inner, int points) {
    Contour c;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -90 degrees and alternates outer and inner points: 5 points make 10 vertices,
        // 36 degrees apart.
        const float a = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        c.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return positive(std::move(c));
}

Contour sector(float cx, float cy, float r, float a0, float a1) {
    Contour c{{cx, cy}};
    // Takes the sector's share of a full circle's segments, at least 4: a quarter turn at radius
    // 50 gets 61 / 4, so 15.
    arc(c, cx, cy, r, r, a0, a1, std::max(4, static_cast<int>(segmentsFor(r) * (a1 - a0) / (2.0f * kPi))));
    return positive(std::move(c));
}

Path ring(const Contour& outer, const Contour& inner) { return {positive(outer), reversed(positive(inner))}; }

Path polyline(const std::vector<Point>& points, float width, bool closed) {
    Path path;
    const float h = width * 0.5f;
    const size_t n = points.size();
    // The zero check matters because n - 1 would wrap around for an unsigned n.
    const size_t segments = closed ? n : (n == 0 ? 0 : n - 1);
    for (size_t i = 0; i < segments; ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % n];
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // Repeated points have no direction and would divide by zero below.
        if (len <= 0.0f) continue;
        const float nx = -dy / len * h;
        const float ny = dx / len * h;
        path.push_back(positive({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}));
    }
    // Circles round off the joins and ends, and turn a single point into a dot.
    for (const Point& p : points) path.push_back(circle(p.x, p.y, h));
    return path;
}

Contour translated(Contour contour, float dx, float dy) {
    for (Point& p : contour) {
        p.x += dx;
        p.y += dy;
    }
    return contour;
}

Contour rotated(Contour contour, float cx, float cy, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (Point& p : contour) {
        const float x = p.x - cx;
        const float y = p.y - cy;
        // Uses the saved offsets, as both results need the old x and y. A quarter turn takes (cx +
        // 1, cy) to (cx, cy + 1).
        p = {cx + x * c - y * s, cy + x * s + y * c};
    }
    return contour;
}

}  // namespace assetgen::shapes
