/*
 * Turns vector paths, masks and other canvases into blended pixels, and encodes the result as PNG
 * or JPEG. Paths go through one scanline rasterizer, which hands rows of coverage to a callback:
 * filling blends paint by that coverage, while clipping scales the existing alpha with it. The
 * stroke helpers build a ring between an outer and an inner shape and fill it. Colours stay in
 * floating point with straight alpha until the writers convert them to bytes, so the order of
 * drawing calls decides what lies on top.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

namespace assetgen {
namespace {

// Vertical samples per pixel row; horizontal coverage is exact.
constexpr int kSubRows = 4;

// Stored with y0 < y1 whichever way the contour ran; winding keeps the direction, 1 for down and
// -1 for up. Horizontal edges are left out, so dividing by y1 - y0 cannot divide by zero.
struct Edge {
    float x0, y0, x1, y1;
    int winding;
};

struct Crossing {
    float x;
    int winding;
};

// Adds the span [a, b) to a row that starts at pixel x0, giving the end pixels their exact
// fraction. With x0 = 10, a = 12.25, b = 14.5 and weight 0.25, entries 2, 3 and 4 gain 0.1875,
// 0.25 and 0.125.
void addSpan(std::vector<float>& row, int x0, float a, float b, float weight) {
    const int n = static_cast<int>(row.size());
    a = std::max(a - static_cast<float>(x0), 0.0f);
    b = std::min(b - static_cast<float>(x0), static_cast<float>(n));
    if (b <= a) return;
    const int ia = static_cast<int>(a);
    // When b equals n its whole part is one past the last entry; the clamp keeps the index inside
    // and gives the last pixel full weight.
    const int ib = std::min(static_cast<int>(b), n - 1);
    if (ia == ib) {
        row[ia] += (b - a) * weight;
        return;
    }
    row[ia] += (static_cast<float>(ia + 1) - a) * weight;
    for (int i = ia + 1; i < ib; ++i) row[i] += weight;
    row[ib] += (b - static_cast<float>(ib)) * weight;
}

unsigned char toByte(float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// The pixel count uses the clamped members, which works because width_ and height_ are declared
// before pixels_. A zero or negative size gives one pixel.
Canvas::Canvas(int width, int height, Color background)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_, background) {}

void Canvas::clear(Color color) { std::fill(pixels_.begin(), pixels_.end(), color); }

// Source over for straight alpha. The colours are weighted by alpha and divided by the new alpha,
// so a fully transparent target takes the source colour without a dark fringe. White at 0.5 over
// opaque black gives 0.5 grey with alpha 1. Callers must keep x and y inside the canvas, since
// index() does not check.
void Canvas::blend(int x, int y, Color c, float coverage) {
    const float sa = c.a * std::min(coverage, 1.0f);
    if (sa <= 0.0f) return;
    Color& d = pixels_[index(x, y)];
    const float keep = d.a * (1.0f - sa);
    const float oa = sa + keep;
    d.r = (c.r * sa + d.r * keep) / oa;
    d.g = (c.g * sa + d.g * keep) / oa;
    d.b = (c.b * sa + d.b * keep) / oa;
    d.a = oa;
}

// Sweeps four sample lines through each pixel row and sums their spans. The row buffer is reused,
// so a sink must finish with it before returning. Rows without a span are not reported.
template <typename Sink>
void Canvas::rasterize(const Path& path, Sink&& sink) const {
    std::vector<Edge> edges;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Contour& c : path) {
        // Contours with fewer than three points are skipped; the modulo joins the last point to
        // the first.
        for (size_t i = 0, n = c.size(); n >= 3 && i < n; ++i) {
            const Point a = c[i];
            const Point b = c[(i + 1) % n];
            minX = std::min(minX, a.x);
            maxX = std::max(maxX, a.x);
            minY = std::min(minY, a.y);
            maxY = std::max(maxY, a.y);
            if (a.y == b.y) continue;
            if (a.y < b.y) {
                edges.push_back({a.x, a.y, b.x, b.y, 1});
            } else {
                edges.push_back({b.x, b.y, a.x, a.y, -1});
            }
        }
    }
    // Past this test the bounds hold real coordinates and not their huge starting values, so the
    // casts to int below start from the path's own extent.
    if (edges.empty()) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(maxX)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(maxY)) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    // Sorting by upper end lets next move forward through the edges once for the whole sweep.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    std::vector<float> row(static_cast<size_t>(x1 - x0));
    std::vector<Crossing> crossings;
    std::vector<const Edge*> active;
    size_t next = 0;
    const float weight = 1.0f / kSubRows;
    for (int y = y0; y < y1; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < kSubRows; ++s) {
            // Samples lie in the middle of their sub-rows: for y = 10 at 10.125, 10.375, 10.625
            // and 10.875.
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
            while (next < edges.size() && edges[next].y0 <= sy) active.push_back(&edges[next++]);
            // An edge counts from y0 up to but excluding y1, so a vertex shared by two stacked
            // edges on a sample line yields one crossing, not two.
            active.erase(std::remove_if(active.begin(), active.end(), [sy](const Edge* e) { return e->y1 <= sy; }),
                         active.end());
            crossings.clear();
            for (const Edge* e : active) {
                if (e->y0 > sy) continue;
                const float t = (sy - e->y0) / (e->y1 - e->y0);
                crossings.push_back({e->x0 + (e->x1 - e->x0) * t, e->winding});
            }
            if (crossings.empty()) continue;
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            // The running sum tells which gaps are inside. Crossings at 0, 5, 10 and 15 with
            // windings 1, 1, -1, -1 give sums 1, 2, 1, so overlapping shapes merge and are not
            // counted twice.
            int winding = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].winding;
                if (winding != 0) {
                    addSpan(row, x0, crossings[i].x, crossings[i + 1].x, weight);
                    any = true;
                }
            }
        }
        if (any) sink(y, x0, row);
    }
}

void Canvas::fill(const Path& path, const Paint& paint) {
    rasterize(path, [&](int y, int x0, const std::vector<float>& row) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (row[i] <= 0.0f) continue;
            const int x = x0 + static_cast<int>(i);
            // A solid paint is the same everywhere, so any position will do; others are sampled at
            // the pixel's centre.
            const Color c = paint.isSolid() ? paint.at(0, 0) : paint.at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            blend(x, y, c, row[i]);
        }
    });
}

void Canvas::clipTo(const Path& path) {
    // Starts at zero because rasterize skips rows outside the path; those pixels must lose their
    // alpha too.
    std::vector<float> keep(pixels_.size(), 0.0f);
    rasterize(path, [&](int y, int x0, const std::vector<float>& row) {
        for (size_t i = 0; i < row.size(); ++i) keep[index(x0 + static_cast<int>(i), y)] = std::min(row[i], 1.0f);
    });
    for (size_t i = 0; i < pixels_.size(); ++i) pixels_[i].a *= keep[i];
}

void Canvas::fillMask(const Mask& mask, const Paint& paint, int dx, int dy) {
    for (int my = 0; my < mask.height; ++my) {
        const int y = mask.y + dy + my;
        if (y < 0 || y >= height_) continue;
        for (int mx = 0; mx < mask.width; ++mx) {
            const int x = mask.x + dx + mx;
            const float v = mask.at(mx, my);
            if (x < 0 || x >= width_ || v <= 0.0f) continue;
            blend(x, y, paint.at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), v);
        }
    }
}

void Canvas::draw(const Canvas& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.height_; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        for (int sx = 0; sx < src.width_; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= width_) continue;
            blend(tx, ty, src.pixel(sx, sy), opacity);
        }
    }
}

// The stroke is centred on the outline: x = 10, w = 100 and width = 4 give a band from 8 to 12 on
// the left and 108 to 112 on the right.
void Canvas::strokeRect(float x, float y, float w, float h, float width, const Paint& paint) {
    const float hw = width * 0.5f;
    fill(shapes::ring(shapes::rect(x - hw, y - hw, w + width, h + width), shapes::rect(x + hw, y + hw, w - width, h - width)),
         paint);
}

void Canvas::strokeRoundRect(float x, float y, float w, float h, float r, float width, const Paint& paint) {
    const float hw = width * 0.5f;
    // Growing the outer radius and shrinking the inner one by half the width keeps the band
    // equally thick round the corners.
    fill(shapes::ring(shapes::roundRect(x - hw, y - hw, w + width, h + width, r + hw),
                      shapes::roundRect(x + hw, y + hw, w - width, h - width, std::max(r - hw, 0.0f))),
         paint);
}

void Canvas::strokeEllipse(float cx, float cy, float rx, float ry, float width, const Paint& paint) {
    const float hw = width * 0.5f;
    fill(shapes::ring(shapes::ellipse(cx, cy, rx + hw, ry + hw),
                      shapes::ellipse(cx, cy, std::max(rx - hw, 0.1f), std::max(ry - hw, 0.1f))),
         paint);
}

std::vector<unsigned char> Canvas::bytes(bool alpha) const {
    const int comp = alpha ? 4 : 3;
    std::vector<unsigned char> out(pixels_.size() * comp);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Color& c = pixels_[i];
        unsigned char* p = &out[i * comp];
        if (alpha) {
            // Fully transparent pixels carry no colour, so equal pictures give equal bytes.
            const bool clear = toByte(c.a) == 0;
            p[0] = clear ? 0 : toByte(c.r);
            p[1] = clear ? 0 : toByte(c.g);
            p[2] = clear ? 0 : toByte(c.b);
            p[3] = toByte(c.a);
        } else {
            // Blends over white: black with alpha 0.25 becomes 0.75, stored as 191.
            p[0] = toByte(c.r * c.a + (1.0f - c.a));
            p[1] = toByte(c.g * c.a + (1.0f - c.a));
            p[2] = toByte(c.b * c.a + (1.0f - c.a));
        }
    }
    return out;
}

bool Canvas::writePng(const std::string& path) const {
    const std::vector<unsigned char> data = bytes(true);
    return stbi_write_png(path.c_str(), width_, height_, 4, data.data(), width_ * 4) != 0;
}

bool Canvas::writeJpg(const std::string& path, int quality) const {
    const std::vector<unsigned char> data = bytes(false);
    return stbi_write_jpg(path.c_str(), width_, height_, 3, data.data(), quality) != 0;
}

}  // namespace assetgen
