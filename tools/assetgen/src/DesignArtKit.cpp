// Drawing pieces the design tables' pictures share: resampling, icon tiles, outlines, flowers and bows.
#include <algorithm>
#include <cmath>

#include "DesignArt.h"

namespace assetgen::design {
namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

Canvas scaled(const Canvas& src, float factor) {
    // At least one pixel remains however small the factor, which must be above zero because its
    // inverse is the step through the source.
    const int w = std::max(1, static_cast<int>(std::lround(src.width() * factor)));
    const int h = std::max(1, static_cast<int>(std::lround(src.height() * factor)));
    Canvas out(w, h);
    const float step = 1.0f / factor;
    for (int y = 0; y < h; ++y) {
        const int y0 = std::min(src.height() - 1, static_cast<int>(y * step));
        const int y1 = std::max(y0 + 1, std::min(src.height(), static_cast<int>((y + 1) * step)));
        for (int x = 0; x < w; ++x) {
            // Each output pixel averages source columns x0 up to but not including x1. At factor
            // 0.5, x = 3 reads columns 6 and 7; at factor 2 it reads column 1 alone, as the box
            // never gets narrower than one pixel. The clamps keep a rounded-up last column inside
            // the source.
            const int x0 = std::min(src.width() - 1, static_cast<int>(x * step));
            const int x1 = std::max(x0 + 1, std::min(src.width(), static_cast<int>((x + 1) * step)));
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const Color p = src.pixel(sx, sy);
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            }
            const float n = static_cast<float>((y1 - y0) * (x1 - x0));
            // A wholly transparent box stays unpainted, which also avoids dividing by zero below.
            if (a <= 0.0f) continue;
            // Colour is divided by the summed alpha but alpha by the pixel count. One opaque red
            // and one clear pixel give pure red at alpha 0.5, not a darkened red.
            out.fillRect(static_cast<float>(x), static_cast<float>(y), 1, 1, Color{r / a, g / a, b / a, a / n});
        }
    }
    return out;
}

Canvas fitted(const Canvas& src, int size, float margin, float lift) {
    const float room = static_cast<float>(size) - 2 * margin;
    // The tighter side decides, so the proportions survive. With size 100 and margin 16 the room
    // is 68, and a 200 x 100 source shrinks by 0.34 to 68 x 34. The margin must stay below half
    // the size to keep the factor positive.
    const float factor = std::min(room / static_cast<float>(src.width()), room / static_cast<float>(src.height()));
    const Canvas small = scaled(src, factor);
    Canvas out(size, size);
    out.draw(small, (size - small.width()) / 2, (size - small.height()) / 2 - static_cast<int>(lift));
    return out;
}

Canvas iconTile(Color rim) {
    Canvas c(100, 100);
    c.fillRoundRect(4, 7, 92, 90, 20, withAlpha(kBlack, 0.18f));
    c.fillRoundRect(4, 3, 92, 90, 20, shade(rim, 0.55f));
    c.fillRoundRect(9, 8, 82, 80, 16, Paint::linear({0, 8}, kWhite, {0, 88}, rgb(0xfdf6f9)));
    c.strokeRoundRect(4, 3, 92, 90, 20, 3, rim);
    return c;
}

Canvas iconOf(const Canvas& art, Color rim) {
    Canvas c = iconTile(rim);
    // The tile's face spans y 3 to 93, so its middle is 48 and not 50; the shift of -2 centres the
    // art on it.
    c.draw(fitted(art, 100, 16), 0, -2);
    return c;
}

void outline(Canvas& c, const Contour& contour, float width, Color color) {
    std::vector<Point> points(contour.begin(), contour.end());
    c.polyline(points, width, color, true);
}

void fillInside(Canvas& c, const Path& area, const Paint& paint) {
    // The layer matches the canvas in size and is drawn at the origin, so gradient points in the
    // paint keep their canvas coordinates.
    Canvas layer(c.width(), c.height());
    layer.fillRect(0, 0, static_cast<float>(c.width()), static_cast<float>(c.height()), paint);
    layer.clipTo(area);
    c.draw(layer, 0, 0);
}

void flower(Canvas& c, float cx, float cy, float r, int petals, Color petal, Color heart) {
    for (int i = 0; i < petals; ++i) {
        // Subtracting a quarter turn points the first petal up, since y grows downwards. Petal
        // centres at 0.55 r plus a petal radius of 0.45 r make the flower reach exactly r, before
        // the rim's stroke.
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(petals) - kPi / 2;
        const float px = cx + std::cos(a) * r * 0.55f;
        const float py = cy + std::sin(a) * r * 0.55f;
        c.fillCircle(px, py, r * 0.45f, petal);
        c.strokeCircle(px, py, r * 0.45f, std::max(1.0f, r * 0.06f), shade(petal, -0.3f));
    }
    c.fillCircle(cx, cy, r * 0.32f, heart);
    c.fillCircle(cx - r * 0.1f, cy - r * 0.1f, r * 0.1f, withAlpha(kWhite, 0.7f));
}

void bow(Canvas& c, float cx, float cy, float w, Color color) {
    const float h = w * 0.55f;
    const Color dark = shade(color, -0.3f);
    const Contour left = shapes::positive({{cx, cy}, {cx - w * 0.5f, cy - h * 0.5f}, {cx - w * 0.46f, cy + h * 0.5f}});
    const Contour right = shapes::positive({{cx, cy}, {cx + w * 0.5f, cy - h * 0.5f}, {cx + w * 0.46f, cy + h * 0.5f}});
    // The tails come first so that the wings and then the knot cover their upper ends. For w =
    // 100, h is 55 and the tails hang 49.5 below the knot's centre.
    c.fill(shapes::positive({{cx - w * 0.05f, cy}, {cx - w * 0.22f, cy + h * 0.9f}, {cx - w * 0.08f, cy + h * 0.8f}}), dark);
    c.fill(shapes::positive({{cx + w * 0.05f, cy}, {cx + w * 0.22f, cy + h * 0.9f}, {cx + w * 0.08f, cy + h * 0.8f}}), dark);
    c.fill(left, color);
    c.fill(right, color);
    outline(c, left, std::max(1.5f, w * 0.03f), dark);
    outline(c, right, std::max(1.5f, w * 0.03f), dark);
    c.fillCircle(cx, cy, w * 0.1f, shade(color, -0.1f));
    c.strokeCircle(cx, cy, w * 0.1f, std::max(1.5f, w * 0.03f), dark);
}

}  // namespace assetgen::design
