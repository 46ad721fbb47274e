/*
 * Paints buttons, panels, labels and icons onto a canvas whose y axis points down. Each piece is
 * built from overlapping shapes laid from back to front, so the order of the fill calls is part of
 * the picture. Measures are mostly fractions of the piece's height, radius or half size, with
 * lower limits that keep rims and borders visible on small buttons. The word button combines the
 * button face and the label, and the icons work on their own. No state is kept between calls;
 * everything ends up in the canvas passed in or returned.
 */
#include "ArtKit.h"

#include <algorithm>
#include <cmath>

namespace assetgen::kit {
namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

void label(Canvas& c, const Font& font, const std::string& text, float px, float cx, float cy, Color fill,
           Color outlineColor, int outline, float maxWidth) {
    // The unoutlined mask is kept because it is needed twice: grown for the shadow and outline,
    // then as it is for the letters on top.
    const Mask mask = font.renderCentered(text, px, cx, cy, maxWidth);
    // An empty mask means there is nothing to draw, so no shadow or outline is attempted.
    if (mask.width == 0) return;
    if (outline > 0) {
        const Mask grown = dilate(mask, outline);
        // The shadow is drawn just for outlined labels and uses the grown mask, so that it shows
        // below the outline. Its drop is at least 2 pixels: outline 2 gives 2, outline 6 gives 4.
        c.fillMask(grown, withAlpha(kBlack, 0.22f), 0, std::max(2, outline / 2 + 1));
        c.fillMask(grown, outlineColor);
    }
    c.fillMask(mask, fill);
}

void buttonFace(Canvas& c, float x, float y, float w, float h, float radius, Color base) {
    // At h = 100 the rim is 7 and the border 4; at h = 40 the lower limits apply and they are 3
    // and 2.
    const float rim = std::max(3.0f, h * 0.07f);
    const float border = std::max(2.0f, h * 0.04f);
    // Both shapes have height h - rim, with the dark one lower by `rim`, so a dark band of that
    // height shows along the bottom as the button's thickness.
    c.fillRoundRect(x, y + rim, w, h - rim, radius, shade(base, -0.35f));
    c.fillRoundRect(x, y, w, h - rim, radius, shade(base, -0.15f));
    const float ix = x + border;
    const float iy = y + border;
    const float iw = w - 2 * border;
    const float ih = h - rim - 2 * border;
    // The inner radius shrinks with the border to keep the corners parallel, and stays at least 1
    // when the border eats up the whole radius.
    c.fillRoundRect(ix, iy, iw, ih, std::max(radius - border, 1.0f),
                    Paint::linear({0, iy}, shade(base, 0.3f), {0, iy + ih}, base));
    c.strokeRoundRect(ix, iy, iw, ih, std::max(radius - border, 1.0f), border, withAlpha(kWhite, 0.85f));
    // The highlight covers 8% to 40% of the inner height, and its gradient reaches full
    // transparency at that same 40%, so it has no visible lower edge. A radius of half its height
    // makes it a pill.
    c.fillRoundRect(ix + iw * 0.1f, iy + ih * 0.08f, iw * 0.8f, ih * 0.32f, ih * 0.16f,
                    Paint::linear({0, iy}, withAlpha(kWhite, 0.45f), {0, iy + ih * 0.4f}, withAlpha(kWhite, 0.0f)));
}

void roundFace(Canvas& c, float cx, float cy, float r, Color base) {
    const float rim = r * 0.07f;
    // At r = 100 the dark circle spans cy - 93 to cy + 100 and the lit one cy - 96.5 to cy + 89.5.
    // Both stay within the radius, and a dark crescent 10.5 high is left at the bottom.
    c.fillCircle(cx, cy + rim * 0.5f, r - rim * 0.5f, shade(base, -0.35f));
    const float br = r - rim;
    const float by = cy - rim * 0.5f;
    c.fillCircle(cx, by, br, shade(base, -0.15f));
    const float border = std::max(2.0f, r * 0.06f);
    c.fillCircle(cx, by, br - border, Paint::linear({0, by - br}, shade(base, 0.3f), {0, by + br}, base));
    c.strokeCircle(cx, by, br - border, border, withAlpha(kWhite, 0.85f));
    // The ellipse runs from 0.75 to 0.15 of `br` above the centre, the same span as its gradient,
    // so the shine fades out at its lower edge.
    c.fillEllipse(cx, by - br * 0.45f, br * 0.6f, br * 0.3f,
                  Paint::linear({0, by - br * 0.75f}, withAlpha(kWhite, 0.5f), {0, by - br * 0.15f}, withAlpha(kWhite, 0.0f)));
}

Canvas wordButton(const Font& font, int w, int h, Color base, const std::string& word) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    buttonFace(c, 2, 2, fw - 4, fh - 4, fh * 0.32f, base);
    // The text sits at 45% of the height because the rim takes up the bottom of the face. The
    // outline uses integer division: heights below 84 get 2 pixels, and 140 gets 5.
    label(c, font, word, fh * 0.42f, fw * 0.5f, fh * 0.45f, kWhite, shade(base, -0.55f), std::max(2, h / 28), fw * 0.8f);
    return c;
}

void panel(Canvas& c, float x, float y, float w, float h, float radius, Color border) {
    // The border shape stops 8 short of the right and 12 short of the bottom, so this shadow shows
    // 4 pixels on the right and 12 below while staying inside the given rectangle.
    c.fillRoundRect(x + 4, y + 10, w - 8, h - 10, radius, withAlpha(kBlack, 0.25f));
    c.fillRoundRect(x, y, w - 8, h - 12, radius, border);
    const float inset = 12.0f;
    c.fillRoundRect(x + inset, y + inset, w - 8 - 2 * inset, h - 12 - 2 * inset, radius - inset * 0.6f,
                    Paint::linear({0, y}, rgb(0xfffbf2), {0, y + h}, rgb(0xffe9d2)));
    // The decorative line measures w - 48 by h - 52 with radius - 12, so a panel must be larger
    // than that for these to stay positive.
    c.strokeRoundRect(x + inset + 8, y + inset + 8, w - 8 - 2 * inset - 16, h - 12 - 2 * inset - 16, radius - inset,
                      3.0f, withAlpha(border, 0.35f));
}

void iconHome(Canvas& c, float cx, float cy, float size, Color color) {
    const float s = size * 0.5f;
    c.fill(shapes::positive({{cx, cy - s}, {cx + s, cy - s * 0.05f}, {cx - s, cy - s * 0.05f}}), color);
    // The chimney reaches down to cy - 0.3 * s, below the roof's slope at that place, so no gap
    // shows between them.
    c.fill(shapes::rect(cx + s * 0.45f, cy - s * 0.8f, s * 0.2f, s * 0.5f), color);
    // The doorway is a reversed contour in the same path, cut out of the body so that the
    // background shows through. It ends at the body's lower edge, cy + 0.9 * s.
    Path body{shapes::rect(cx - s * 0.7f, cy - s * 0.1f, s * 1.4f, s * 1.0f),
              shapes::reversed(shapes::roundRect(cx - s * 0.2f, cy + s * 0.3f, s * 0.4f, s * 0.6f, s * 0.1f))};
    c.fill(body, color);
}

void iconMap(Canvas& c, float cx, float cy, float size, Color color) {
    const float s = size * 0.5f;
    const float top = cy - s * 0.6f;
    const float bot = cy + s * 0.8f;
    for (int i = 0; i < 3; ++i) {
        const float x0 = cx - s + static_cast<float>(i) * s * 0.68f;
        const float x1 = x0 + s * 0.62f;
        // The lift makes neighbouring edges meet at one height, like a folded sheet: the first
        // leaf's top falls from 0.12 * s to 0, the middle one goes from 0 to 0.12 * s, and the
        // last starts at 0.12 * s again.
        const float lift = (i % 2 == 0) ? 0.0f : s * 0.12f;
        c.fill(shapes::positive({{x0, top + s * 0.12f - lift}, {x1, top + lift}, {x1, bot + lift}, {x0, bot + s * 0.12f - lift}}),
               withAlpha(color, i == 1 ? 0.8f : 1.0f));
    }
    // The pin keeps its red whatever `color` is.
    const Color pin = rgb(0xe53950);
    c.fill(shapes::positive({{cx - s * 0.28f, cy - s * 0.25f}, {cx + s * 0.28f, cy - s * 0.25f}, {cx, cy + s * 0.35f}}), pin);
    c.fill(Path{shapes::circle(cx, cy - s * 0.35f, s * 0.3f), shapes::reversed(shapes::circle(cx, cy - s * 0.35f, s * 0.12f))}, pin);
}

void iconArrow(Canvas& c, float cx, float cy, float size, Color color) {
    const float s = size * 0.5f;
    // The shaft runs to cx + 0.25 * s, past the head's base at cx + 0.05 * s, so the two overlap
    // without a seam.
    c.fill(shapes::roundRect(cx - s * 0.85f, cy - s * 0.22f, s * 1.1f, s * 0.44f, s * 0.12f), color);
    c.fill(shapes::positive({{cx + s * 0.05f, cy - s * 0.7f}, {cx + s * 0.9f, cy}, {cx + s * 0.05f, cy + s * 0.7f}}), color);
}

void iconStar(Canvas& c, float cx, float cy, float size, Color color) {
    c.fill(shapes::star(cx, cy + size * 0.04f, size * 0.52f, size * 0.23f, 5), color);
}

void iconNote(Canvas& c, float cx, float cy, float size, Color color) {
    const float s = size * 0.5f;
    const float stemW = s * 0.14f;
    // Two beamed eighth notes.
    for (float dx : {-0.45f, 0.55f}) {
        const float hx = cx + dx * s;
        const float hy = cy + s * (dx < 0 ? 0.6f : 0.45f);
        c.fill(shapes::rotated(shapes::ellipse(hx, hy, s * 0.3f, s * 0.21f), hx, hy, -0.45f), color);
        c.fillRect(hx + s * 0.3f - stemW, hy - s * (dx < 0 ? 1.25f : 1.2f), stemW, s * (dx < 0 ? 1.25f : 1.2f), color);
    }
    // The beam runs from the left stem's outer edge to the right stem's outer edge. It must repeat
    // the offsets of the loop above, so a change to head spacing or stem width belongs in both
    // places.
    const float x0 = cx - 0.45f * s + s * 0.3f - stemW;
    const float x1 = cx + 0.55f * s + s * 0.3f;
    c.fill(shapes::positive({{x0, cy - s * 0.65f}, {x1, cy - s * 0.9f}, {x1, cy - s * 0.62f}, {x0, cy - s * 0.37f}}), color);
}

void iconGear(Canvas& c, float cx, float cy, float size, Color color, float turn) {
    const float s = size * 0.5f;
    Contour teeth;
    const int count = 8;
    for (int i = 0; i < count; ++i) {
        const float a = turn + 2.0f * kPi * static_cast<float>(i) / count;
        const float step = 2.0f * kPi / count;
        // Four points per tooth, root, tip, tip, root, in rising angle so that the outline never
        // crosses itself. Scaled by 1.6 the roots lie at 0.48 of a step either side, leaving 0.04
        // of a step, or 1.8 degrees, between teeth.
        for (const auto& [da, r] : {std::pair{-0.30f, 0.72f}, {-0.17f, 0.98f}, {0.17f, 0.98f}, {0.30f, 0.72f}}) {
            teeth.push_back({cx + std::cos(a + da * step * 1.6f) * r * s, cy + std::sin(a + da * step * 1.6f) * r * s});
        }
    }
    c.fill(Path{shapes::positive(teeth), shapes::reversed(shapes::circle(cx, cy, s * 0.32f))}, color);
}

void iconGrid(Canvas& c, float cx, float cy, float size, Color color) {
    const float s = size * 0.5f;
    const float cell = s * 0.82f;
    const float gap = s * 0.16f;
    for (int i = 0; i < 4; ++i) {
        // `i % 2` is the column and `i / 2` the row. At size 100 a cell is 41 and the gap 8, so
        // the grid spans 90 and is centred on (cx, cy).
        const float x = cx - gap * 0.5f - cell + static_cast<float>(i % 2) * (cell + gap);
        const float y = cy - gap * 0.5f - cell + static_cast<float>(i / 2) * (cell + gap);
        c.fillRoundRect(x, y, cell, cell, cell * 0.25f, color);
    }
}

void iconGift(Canvas& c, float cx, float cy, float size, Color color) {
    const float s = size * 0.5f;
    const Color ribbon = rgb(0xe53950);
    c.fillRect(cx - s * 0.75f, cy - s * 0.15f, s * 1.5f, s * 0.95f, color);
    c.fillRect(cx - s * 0.88f, cy - s * 0.45f, s * 1.76f, s * 0.35f, color);
    // Drawn after box and lid, because it crosses both from the lid's top to the box's bottom at
    // cy + 0.8 * s.
    c.fillRect(cx - s * 0.13f, cy - s * 0.45f, s * 0.26f, s * 1.25f, ribbon);
    c.fill(shapes::rotated(shapes::ellipse(cx - s * 0.3f, cy - s * 0.62f, s * 0.3f, s * 0.16f), cx - s * 0.3f,
                           cy - s * 0.62f, 0.5f),
           ribbon);
    c.fill(shapes::rotated(shapes::ellipse(cx + s * 0.3f, cy - s * 0.62f, s * 0.3f, s * 0.16f), cx + s * 0.3f,
                           cy - s * 0.62f, -0.5f),
           ribbon);
}

void iconCross(Canvas& c, float cx, float cy, float size, Color color) {
    const float s = size * 0.5f;
    for (float a : {kPi * 0.25f, -kPi * 0.25f}) {
        c.fill(shapes::rotated(shapes::roundRect(cx - s, cy - s * 0.16f, s * 2.0f, s * 0.32f, s * 0.16f), cx, cy, a), color);
    }
}

void iconPlay(Canvas& c, float cx, float cy, float size, Color color) {
    const float s = size * 0.5f;
    // The triangle reaches further right than left, which puts its centre of mass close to `cx`;
    // centring its bounding box would make it look shifted to the left.
    c.fill(shapes::positive({{cx - s * 0.55f, cy - s * 0.8f}, {cx + s * 0.85f, cy}, {cx - s * 0.55f, cy + s * 0.8f}}), color);
}

void heart(Canvas& c, float cx, float cy, float size, const Paint& paint) {
    Contour h;
    const int n = 96;
    // The curve is 32 units wide, so dividing by 34 leaves a small margin inside `size`.
    const float k = size / 34.0f;
    for (int i = 0; i < n; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / n;
        // The whole-number exponent keeps the sign of a negative sine, which forms the left half;
        // a fractional one would give NaN there.
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The formula's y points up, so it is subtracted. The curve reaches 17 units below its
        // origin but only about 12 above, and the extra 5% lifts it to compensate.
        h.push_back({cx + x * k, cy - y * k - size * 0.05f});
    }
    c.fill(shapes::positive(h), paint);
}

}  // namespace assetgen::kit
