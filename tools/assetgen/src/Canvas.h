#pragma once

#include <string>
#include <vector>

#include "Color.h"
#include "Mask.h"
#include "Paint.h"
#include "Path.h"

namespace assetgen {

/// An RGBA picture in floating point with straight alpha that shapes, masks and other canvases are
/// composited onto ("source over"), edges anti-aliased. Coordinates: x right, y down, in pixels.
class Canvas {
public:
    Canvas(int width, int height, Color background = kTransparent);

    int width() const { return width_; }
    int height() const { return height_; }
    Color pixel(int x, int y) const { return pixels_[index(x, y)]; }

    void clear(Color color);
    /// Fills `path` with the non-zero winding rule.
    void fill(const Path& path, const Paint& paint);
    void fill(const Contour& contour, const Paint& paint) { fill(Path{contour}, paint); }
    /// Fills the area covered by `mask` (in this canvas's coordinates, moved by dx, dy).
    void fillMask(const Mask& mask, const Paint& paint, int dx = 0, int dy = 0);
    /// Draws `src` with its top-left corner at (x, y).
    void draw(const Canvas& src, int x, int y, float opacity = 1.0f);
    /// Multiplies the alpha of every pixel by the coverage of `path` (the rest becomes transparent).
    void clipTo(const Path& path);

    // Shorthands for the shapes most pictures are made of.
    void fillRect(float x, float y, float w, float h, const Paint& paint) { fill(shapes::rect(x, y, w, h), paint); }
    void fillRoundRect(float x, float y, float w, float h, float r, const Paint& paint) {
        fill(shapes::roundRect(x, y, w, h, r), paint);
    }
    void fillCircle(float cx, float cy, float r, const Paint& paint) { fill(shapes::circle(cx, cy, r), paint); }
    void fillEllipse(float cx, float cy, float rx, float ry, const Paint& paint) {
        fill(shapes::ellipse(cx, cy, rx, ry), paint);
    }
    void strokeRect(float x, float y, float w, float h, float width, const Paint& paint);
    void strokeRoundRect(float x, float y, float w, float h, float r, float width, const Paint& paint);
    void strokeCircle(float cx, float cy, float r, float width, const Paint& paint) {
        strokeEllipse(cx, cy, r, r, width, paint);
    }
    void strokeEllipse(float cx, float cy, float rx, float ry, float width, const Paint& paint);
    void line(Point a, Point b, float width, const Paint& paint) { fill(shapes::polyline({a, b}, width), paint); }
    void polyline(const std::vector<Point>& points, float width, const Paint& paint, bool closed = false) {
        fill(shapes::polyline(points, width, closed), paint);
    }

    /// Writes a PNG (RGBA); false when the file cannot be written.
    bool writePng(const std::string& path) const;
    /// Writes a JPEG (RGB, composited over white); false when the file cannot be written.
    bool writeJpg(const std::string& path, int quality = 90) const;

private:
    size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    void blend(int x, int y, Color c, float coverage);
    /// Coverage of `path` per pixel of rows [y0, y1) and columns [x0, x1), row after row, handed to `sink`.
    template <typename Sink>
    void rasterize(const Path& path, Sink&& sink) const;
    std::vector<unsigned char> bytes(bool alpha) const;

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace assetgen
