// Drawing in the model's figure units for the dress-up and photo pictures (see DressArt.h).
#include <algorithm>
#include <cmath>

#include "ArtKit.h"
#include "DressArt.h"

namespace assetgen::dress {
namespace {
// A full turn in radians; flower divides it by five to set the petals 72 degrees apart.
constexpr float kTurn = 6.28318530718f;
}

// Takes the smaller of the two ratios so the box fits both ways, and maps its middle to the middle
// of the picture. A 100 x 200 box in a 300 x 300 picture with margin 20 gives min(2.6, 1.3) = 1.3.
// The box needs a width and height above zero.
Pen Pen::fit(const Box& box, float w, float h, float margin) {
    const float scale = std::min((w - 2 * margin) / box.width(), (h - 2 * margin) / box.height());
    return Pen{scale, box.midX(), box.midY(), w * 0.5f, h * 0.5f};
}

Contour Sketch::outline(const std::vector<Point>& points) const {
    Contour out;
    out.reserve(points.size());
    for (const Point& q : points) out.push_back(pen.p(q.x, q.y));
    return shapes::positive(out);
}

void Sketch::fill(const std::vector<Point>& points, const Paint& paint) const {
    c.fill(outline(points), paint);
}

void Sketch::piece(const std::vector<Point>& points, Color color, float rim) const {
    const Contour shape = outline(points);
    c.fill(shape, color);
    if (rim > 0.0f) c.polyline(std::vector<Point>(shape.begin(), shape.end()), pen.d(rim), shade(color, -0.35f), true);
}

void Sketch::pieceShaded(const std::vector<Point>& points, Color color, float rim) const {
    const Contour shape = outline(points);
    // The points must not be empty, since front() reads the first one. The extent is taken after
    // the pen, so the gradient ends lie in canvas pixels like the contour.
    float minX = shape.front().x, maxX = shape.front().x;
    for (const Point& q : shape) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
    }
    // Light from the upper left: the far side a little darker.
    c.fill(shape, Paint::linear({minX, 0}, shade(color, 0.12f), {maxX, 0}, shade(color, -0.1f)));
    if (rim > 0.0f) c.polyline(std::vector<Point>(shape.begin(), shape.end()), pen.d(rim), shade(color, -0.35f), true);
}

// Skips the shapes::positive step of outline, so the stroke follows the points in the order given;
// the width is in figure units.
void Sketch::line(const std::vector<Point>& points, float width, Color color, bool closed) const {
    std::vector<Point> out;
    out.reserve(points.size());
    for (const Point& q : points) out.push_back(pen.p(q.x, q.y));
    c.polyline(out, pen.d(width), color, closed);
}

void Sketch::circle(float x, float y, float r, Color color) const {
    const Point q = pen.p(x, y);
    c.fillCircle(q.x, q.y, pen.d(r), color);
}

void Sketch::ellipse(float x, float y, float rx, float ry, Color color) const {
    const Point q = pen.p(x, y);
    c.fillEllipse(q.x, q.y, pen.d(rx), pen.d(ry), color);
}

void Sketch::ring(float x, float y, float rx, float ry, float width, Color color) const {
    const Point q = pen.p(x, y);
    c.strokeEllipse(q.x, q.y, pen.d(rx), pen.d(ry), pen.d(width), color);
}

void Sketch::star(float x, float y, float r, Color color) const {
    const Point q = pen.p(x, y);
    c.fill(shapes::star(q.x, q.y, pen.d(r), pen.d(r * 0.45f), 5), color);
}

void Sketch::heart(float x, float y, float size, Color color) const {
    const Point q = pen.p(x, y);
    kit::heart(c, q.x, q.y, pen.d(size), color);
}

void Sketch::flower(float x, float y, float r, Color petals, Color middle) const {
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * kTurn / 5 + 0.3f;
        // Centres lie r from the middle, so the flower reaches 1.72 r. Neighbours are about 1.18 r
        // apart, less than two petal radii (1.44 r), so the petals overlap.
        circle(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.72f, petals);
    }
    circle(x, y, r * 0.55f, middle);
}

void Sketch::bow(float x, float y, float size, Color color) const {
    for (float side : {-1.0f, 1.0f}) {
        piece({{x, y}, {x + side * size, y + size * 0.65f}, {x + side * size * 1.1f, y},
               {x + side * size, y - size * 0.65f}},
              color, 2.0f);
    }
    // The knot comes last to cover the point where the two loops meet.
    circle(x, y, size * 0.3f, shade(color, -0.2f));
}

// Odd rows shift by half a step, giving a staggered grid. The area limits the centres, so dots can
// reach r past its edge; step must be above zero or the loops never end.
void Sketch::pattern(const Box& area, float step, float r, Color color) const {
    int row = 0;
    for (float y = area.bottom; y <= area.top; y += step, ++row) {
        const float shift = static_cast<float>(row % 2) * step * 0.5f;
        for (float x = area.left + shift; x <= area.right; x += step) circle(x, y, r, color);
    }
}

void Sketch::clipped(const std::vector<Point>& shape, const std::function<void(const Sketch&)>& draw) const {
    // The layer has the canvas's size and the same pen, so drawing it back at 0, 0 lines up.
    // Clipping the layer instead of the canvas leaves earlier drawing untouched.
    Canvas layer(c.width(), c.height());
    const Sketch inner{layer, pen};
    draw(inner);
    layer.clipTo(Path{outline(shape)});
    c.draw(layer, 0, 0);
}

}  // namespace assetgen::dress
