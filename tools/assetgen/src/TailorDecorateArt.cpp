// The workshop's decorating step: the pocket and button stickers with their grid icons and the icons'
// pedestal, the garments' seams and shading laid over the fabric, the fabric pieces, the side panels and
// their buttons, the finish panel's pictures and the placement sparkle.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "FabricPrint.h"
#include "Families.h"
#include "TailorArt.h"

namespace assetgen {
namespace {

// Builds each picture in code on its own canvas and registers it with the manifest under its
// output path. Two shared painters, one for pockets and one for buttons, scale everything from a
// centre and a size, so the stickers, their larger grid icons and the category buttons come from
// the same shapes. The garment overlays take another path: a garment is drawn, turned into a map
// of how deep each pixel lies inside it, and that map yields the masks for rim, shadow, stitches
// and sheen. The remaining functions are fixed layouts in pixel coordinates. Nothing is shared
// between pictures except constants and the label font.
constexpr float kPi = 3.14159265358979f;
constexpr int kItems = 6;

const Color kStitch = withAlpha(kWhite, 0.9f);

// Dashes along a closed outline, `dash` long with `gap` between, as stitches.
void stitches(Canvas& c, const Contour& outline, float width, float dash, float gap, Color color) {
    // Distance already used up in the current dash or gap. It survives from one edge to the next,
    // so the pattern runs on round corners. With a dash of 7 and a gap of 5, an edge 10 long gets
    // a dash of 7 and 3 of gap, and the next edge begins with the remaining 2 of gap.
    float carry = 0.0f;
    bool drawing = true;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        Point a = outline[i];
        const Point b = outline[(i + 1) % n];
        float length = std::hypot(b.x - a.x, b.y - a.y);
        while (length > 0.0f) {
            // Stops at whichever comes first, the end of the edge or the end of the current dash
            // or gap. Both lengths must be well above the 1e-3 tolerance below, because the loop
            // only ends through these steps using up the edge.
            const float step = std::min(length, (drawing ? dash : gap) - carry);
            const float t = step / std::max(length, 1e-4f);
            const Point next{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            // Slivers left where a dash ends close to a corner are skipped, but they still count
            // towards carry, so the rhythm is kept.
            if (drawing && step > 0.2f) c.line(a, next, width, color);
            carry += step;
            // The tolerance absorbs float rounding; without it a dash could end a hair short and
            // leave a tiny extra step.
            if (carry >= (drawing ? dash : gap) - 1e-3f) {
                carry = 0.0f;
                drawing = !drawing;
            }
            length -= step;
            a = next;
        }
    }
}

// Takes the contour by value, so the caller's outline stays as it was. A factor below 1 draws each
// point towards (cx, cy), which gives an inset line only if that centre lies well inside the
// shape.
Contour scaled(Contour contour, float cx, float cy, float factor) {
    for (Point& p : contour) p = {cx + (p.x - cx) * factor, cy + (p.y - cy) * factor};
    return contour;
}

// Samples the well-known heart curve at 64 points. The curve is 32 units wide, so dividing by 34
// makes the heart about 0.94 of size across. Its tip is at y = -17, which lands exactly half of
// size below cy, and the notch at y = 5 lands about 0.15 of size above it.
Contour heartShape(float cx, float cy, float size) {
    Contour out;
    for (int i = 0; i < 64; ++i) {
        const float t = static_cast<float>(i) / 64 * 2 * kPi;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        // The formula has y growing upwards while the canvas has it growing downwards, hence the
        // minus sign on the next line.
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        out.push_back({cx + x * size / 34, cy - y * size / 34});
    }
    return shapes::positive(out);
}

// The radius swings between 0.56 r and r, once per petal, and the first petal points right. The 96
// samples give 16 points per petal for six petals, so a much higher petal count would look
// angular.
Contour flowerShape(float cx, float cy, float r, int petals) {
    Contour out;
    for (int i = 0; i < 96; ++i) {
        const float t = static_cast<float>(i) / 96 * 2 * kPi;
        const float rr = r * (0.78f + 0.22f * std::cos(static_cast<float>(petals) * t));
        out.push_back({cx + std::cos(t) * rr, cy + std::sin(t) * rr});
    }
    return shapes::positive(out);
}

// A filled patch with a darker rim and a stitched line just inside it.
void patch(Canvas& c, const Contour& shape, float cx, float cy, float s, Color color) {
    c.fill(shapes::translated(shape, 0, s * 0.04f), withAlpha(kBlack, 0.25f));
    c.fill(shape, Paint::linear({cx, cy - s * 0.5f}, shade(color, 0.25f), {cx, cy + s * 0.5f}, color));
    std::vector<Point> ring(shape.begin(), shape.end());
    c.polyline(ring, s * 0.045f, shade(color, -0.45f), true);
    stitches(c, scaled(shape, cx, cy, 0.82f), s * 0.03f, s * 0.07f, s * 0.05f, kStitch);
}

// Pocket n (1 to 6) of size s centred on (cx, cy).
void pocket(Canvas& c, float cx, float cy, float s, int n) {
    const float h = s * 0.5f;
    switch (n) {
        case 1: {  // a patch pocket with a flap and a button
            const Color pink = rgb(0xf06292);
            patch(c, shapes::roundRect(cx - h * 0.9f, cy - h * 0.75f, h * 1.8f, h * 1.6f, h * 0.3f), cx, cy, s, pink);
            // Slightly wider than the pocket body and drawn after it, so the flap hides the body's
            // upper edge and the stitches there. Its point reaches h * 0.1 below the centre, just
            // under the button.
            const Contour flap = shapes::positive({{cx - h * 0.92f, cy - h * 0.78f}, {cx + h * 0.92f, cy - h * 0.78f},
                                                   {cx + h * 0.92f, cy - h * 0.2f}, {cx, cy + h * 0.1f}, {cx - h * 0.92f, cy - h * 0.2f}});
            c.fill(flap, shade(pink, -0.15f));
            c.polyline(std::vector<Point>(flap.begin(), flap.end()), s * 0.04f, shade(pink, -0.45f), true);
            c.fillCircle(cx, cy - h * 0.05f, h * 0.14f, rgb(0xfff59d));
            break;
        }
        case 2: patch(c, heartShape(cx, cy + h * 0.05f, s * 0.9f), cx, cy, s, rgb(0xef5350)); break;
        case 3: patch(c, shapes::star(cx, cy + h * 0.08f, h * 0.98f, h * 0.5f, 5), cx, cy, s, rgb(0xffca28)); break;
        case 4: {
            patch(c, flowerShape(cx, cy, h * 0.95f, 5), cx, cy, s, rgb(0xba68c8));
            c.fillCircle(cx, cy, h * 0.28f, rgb(0xfff176));
            break;
        }
        case 5: {  // a bunny face
            const Color white = rgb(0xfafafa);
            // The ears come before the face so the face covers their lower ends: they reach down
            // to 0.13 h above the centre, while the face starts at 0.45 h above it.
            for (float side : {-1.0f, 1.0f}) {
                const Contour ear = shapes::ellipse(cx + side * h * 0.38f, cy - h * 0.55f, h * 0.2f, h * 0.42f);
                c.fill(ear, white);
                c.polyline(std::vector<Point>(ear.begin(), ear.end()), s * 0.04f, rgb(0x90a4ae), true);
                c.fillEllipse(cx + side * h * 0.38f, cy - h * 0.55f, h * 0.09f, h * 0.28f, rgb(0xf8bbd0));
            }
            patch(c, shapes::ellipse(cx, cy + h * 0.2f, h * 0.8f, h * 0.65f), cx, cy, s, white);
            for (float side : {-1.0f, 1.0f}) c.fillCircle(cx + side * h * 0.28f, cy + h * 0.1f, h * 0.09f, rgb(0x37474f));
            c.fillCircle(cx, cy + h * 0.3f, h * 0.08f, rgb(0xf06292));
            break;
        }
        // Takes 6 and also any number outside 1 to 5.
        default: {  // a strawberry
            const Contour berry = shapes::positive({{cx - h * 0.85f, cy - h * 0.4f}, {cx - h * 0.5f, cy - h * 0.65f}, {cx, cy - h * 0.6f},
                                                    {cx + h * 0.5f, cy - h * 0.65f}, {cx + h * 0.85f, cy - h * 0.4f}, {cx + h * 0.6f, cy + h * 0.4f},
                                                    {cx, cy + h * 0.95f}, {cx - h * 0.6f, cy + h * 0.4f}});
            patch(c, berry, cx, cy, s, rgb(0xe53935));
            // Seven seeds in rows of three, three and one. The middle row is shifted by 0.2 h to
            // stagger it, so its seeds sit at -0.2, 0.2 and 0.6 h; the last row holds only the
            // seed at -0.4 h, where the berry narrows.
            for (int i = 0; i < 7; ++i) {
                const float x = cx + (static_cast<float>(i % 3) - 1) * h * 0.4f + (i / 3 == 1 ? h * 0.2f : 0.0f);
                const float y = cy - h * 0.2f + static_cast<float>(i / 3) * h * 0.35f;
                c.fillEllipse(x, y, h * 0.05f, h * 0.08f, rgb(0xfff59d));
            }
            // The leaves go on last, over the berry's rim and stitches at the top.
            c.fill(shapes::star(cx, cy - h * 0.68f, h * 0.42f, h * 0.18f, 5), rgb(0x43a047));
            break;
        }
    }
}

// Button n (1 to 6) of radius r centred on (cx, cy).
void button(Canvas& c, float cx, float cy, float r, int n) {
    const Color colors[] = {rgb(0xe53935), rgb(0x1e88e5), rgb(0xec407a), rgb(0xffb300), rgb(0x43a047), rgb(0xf5f5f5)};
    // The palette has kItems entries, so n = 1 picks the first and n = 6 the last. The two must
    // change together, and n must be at least 1, since 0 would give index -1.
    const Color color = colors[(n - 1) % kItems];
    const Color rim = shade(color, -0.45f);
    Contour shape;
    switch (n) {
        case 3: shape = heartShape(cx, cy + r * 0.05f, r * 2.0f); break;
        case 4: shape = shapes::star(cx, cy + r * 0.08f, r * 1.05f, r * 0.55f, 5); break;
        case 5: shape = flowerShape(cx, cy, r, 6); break;
        // Buttons 1, 2 and 6 are round; the inner ring below goes on 1 and 2 only, which leaves 6
        // a plain disc.
        default: shape = shapes::circle(cx, cy, r * 0.95f); break;
    }
    c.fill(shapes::translated(shape, 0, r * 0.08f), withAlpha(kBlack, 0.25f));
    c.fill(shape, Paint::radial({cx - r * 0.3f, cy - r * 0.3f}, r * 1.4f, shade(color, 0.45f), color));
    c.polyline(std::vector<Point>(shape.begin(), shape.end()), r * 0.1f, rim, true);
    if (n == 1 || n == 2) c.strokeCircle(cx, cy, r * 0.68f, r * 0.07f, withAlpha(rim, 0.6f));
    const int holes = n == 2 ? 2 : 4;
    const float spread = r * 0.24f;
    for (int i = 0; i < holes; ++i) {
        // Two holes sit level, at 0 and 180 degrees; four sit on the diagonals, starting at 45
        // degrees.
        const float a = holes == 2 ? static_cast<float>(i) * kPi : kPi / 4 + static_cast<float>(i) * kPi / 2;
        c.fillCircle(cx + std::cos(a) * spread, cy + std::sin(a) * spread, r * 0.11f, rim);
    }
    c.fillEllipse(cx - r * 0.35f, cy - r * 0.45f, r * 0.22f, r * 0.12f, withAlpha(kWhite, 0.7f));
}

Canvas drawPocket(int n, int size, float fill) {
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    pocket(c, s * 0.5f, s * 0.5f, s * fill, n);
    return c;
}

Canvas drawButton(int n, int size, float fill) {
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    // Halved because button() takes a radius: a 48 pixel canvas at 0.86 gives a radius of about
    // 20.6.
    button(c, s * 0.5f, s * 0.5f, s * fill * 0.5f, n);
    return c;
}

// ---- the garment's seams and shading, laid over the fabric ----

// The style step's picture sizes and where the model's centre line lies in them (TailorGarmentArt.cpp
// draws the pictures themselves the same way).
struct StylePicture {
    int width, height;
    float centreLine;   // from the picture's middle
    bool fromBottom;    // skirts hang from the bottom edge, the rest from the top edge
};

// Kinds are 0 for top, 1 for bottom and 2 for dress, in the order of the kinds array in
// addTailorDecorateArt; any other value gets the dress picture.
StylePicture stylePicture(int kind) {
    switch (kind) {
        case 0: return {460, 250, 107.0f, false};
        case 1: return {520, 470, 83.89f, true};
        default: return {580, 610, 101.0f, false};
    }
}

// How far inside the garment each pixel lies (a chamfer distance, 0 outside).
std::vector<float> insideDistance(const Canvas& garment) {
    const int w = garment.width(), h = garment.height();
    const float big = 1e6f;
    std::vector<float> d(static_cast<size_t>(w) * h);
    // Only pixels more than half opaque count as garment. The large start value stands for "not
    // reached yet" and is lowered by the sweeps.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) d[static_cast<size_t>(y) * w + x] = garment.pixel(x, y).a > 0.5f ? big : 0.0f;
    auto at = [&](int x, int y) -> float& { return d[static_cast<size_t>(y) * w + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float& v = at(x, y);
            if (v == 0.0f) continue;
            // The picture's border counts as an edge too, so a garment that runs off the picture
            // still gets finite distances there.
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) v = 1.0f;
            if (x > 0) v = std::min(v, at(x - 1, y) + 1.0f);
            if (y > 0) v = std::min(v, at(x, y - 1) + 1.0f);
            if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + 1.4142f);
            if (x < w - 1 && y > 0) v = std::min(v, at(x + 1, y - 1) + 1.4142f);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float& v = at(x, y);
            if (v == 0.0f) continue;
            if (x < w - 1) v = std::min(v, at(x + 1, y) + 1.0f);
            if (y < h - 1) v = std::min(v, at(x, y + 1) + 1.0f);
            if (x < w - 1 && y < h - 1) v = std::min(v, at(x + 1, y + 1) + 1.4142f);
            if (x > 0 && y < h - 1) v = std::min(v, at(x - 1, y + 1) + 1.4142f);
        }
    return d;
}

// Despite its name the mask starts empty, with zero coverage everywhere; callers fill in the
// pixels they want.
Mask fullMask(int w, int h) {
    Mask m;
    m.width = w;
    m.height = h;
    m.coverage.assign(static_cast<size_t>(w) * h, 0.0f);
    return m;
}

Canvas drawHighDetail(int kind, int number) {
    const StylePicture picture = stylePicture(kind);
    const float w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
    Canvas garment(picture.width, picture.height);
    // The centre line is w / 2 plus the style's offset, 230 + 107 = 337 for a top. The sheen below
    // repeats the same sum, so a change here must be made there as well.
    const tailor::Pen pen{h, 1.0f, w * 0.5f + picture.centreLine, picture.fromBottom ? 0.0f : h};
    tailor::drawGarment(garment, pen, kind, number);

    const std::vector<float> d = insideDistance(garment);
    Mask rim = fullMask(picture.width, picture.height);
    // Copied while rim is still blank, so all four masks begin empty and at the same size.
    Mask shadow = rim, stitch = rim, light = rim;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const size_t i = static_cast<size_t>(y) * picture.width + x;
            const float v = d[i];
            // Outside the garment every mask stays zero, so nothing is painted beyond its outline.
            if (v == 0.0f) continue;
            // Full up to a depth of 3.5 pixels, then fading out by 4.5, which softens the rim's
            // inner edge.
            rim.coverage[i] = std::clamp(4.5f - v, 0.0f, 1.0f);
            // Full to a depth of 3, half at 14 and gone at 25.
            shadow.coverage[i] = std::clamp(1.0f - (v - 3.0f) / 22.0f, 0.0f, 1.0f);
            // Integer division cuts x + y into bands of 6, so along a level or upright edge the
            // stitches run 6 pixels on and 6 off. The depth test keeps them in a narrow line
            // inside the rim.
            const bool dash = ((x + y) / 6) % 2 == 0;
            if (dash && v > 8.0f && v < 11.0f) stitch.coverage[i] = 1.0f;
            // A soft sheen down the left of the garment's centre.
            const float fromCentre = static_cast<float>(x) - (w * 0.5f + picture.centreLine) + 30.0f;
            // Strongest 30 pixels left of the centre line and gone 26 pixels to either side; for a
            // top, centred on 337, that is x from 281 to 333. The second factor fades it in
            // between depths 6 and 16, keeping it off the rim.
            light.coverage[i] = std::clamp(1.0f - std::fabs(fromCentre) / 26.0f, 0.0f, 1.0f) * std::clamp((v - 6.0f) / 10.0f, 0.0f, 1.0f);
        }
    }
    Canvas c(picture.width, picture.height);
    // The garment's own colours and trimmings show faintly through, so the chosen style stays recognisable.
    c.draw(garment, 0, 0, 0.22f);
    // Order matters from here: the soft shading goes down first, then the stitches, and the rim
    // last, so the crisp lines aren't dimmed by the shadow.
    c.fillMask(shadow, withAlpha(kBlack, 0.22f));
    c.fillMask(light, withAlpha(kWhite, 0.18f));
    c.fillMask(stitch, withAlpha(kWhite, 0.85f));
    c.fillMask(rim, withAlpha(rgb(0x4e342e), 0.9f));
    return c;
}

// ---- panels and buttons ----

Canvas drawTable() {
    Canvas c(220, 600);
    kit::panel(c, 0, 0, 220, 600, 34, rgb(0xab47bc));
    return c;
}

// The restore button peeks out left of the table: its arrow sits in its left half.
Canvas drawRestore() {
    Canvas c(60, 60);
    kit::roundFace(c, 30, 30, 28, rgb(0xab47bc));
    c.fill(shapes::positive({{12, 18}, {26, 30}, {12, 42}}), kWhite);
    c.fill(shapes::positive({{22, 18}, {36, 30}, {22, 42}}), withAlpha(kWhite, 0.7f));
    return c;
}

Canvas drawTypeBoard() {
    Canvas c(200, 360);
    kit::panel(c, 0, 0, 200, 360, 34, rgb(0x29b6f6));
    return c;
}

Canvas drawCategoryButton(const Font& font, bool pockets) {
    Canvas c(150, 150);
    kit::roundFace(c, 75, 75, 72, pockets ? rgb(0xf06292) : rgb(0xffa726));
    if (pockets) {
        // Uses the same painters as the stickers, so a change to pocket 1 or to buttons 1 and 2
        // shows on these category buttons as well.
        pocket(c, 75, 62, 70, 1);
    } else {
        button(c, 56, 58, 22, 1);
        button(c, 96, 70, 18, 2);
    }
    kit::label(c, font, pockets ? "Pockets" : "Buttons", 24, 75, 116, kWhite, rgb(0x6a1b9a), 2, 130);
    return c;
}

// The fold tab at the category board's left: an arrow out (to fold the board away) or back in.
Canvas drawFoldTab(bool folded) {
    Canvas c(44, 120);
    // Drawn 60 wide on a canvas of 44, so the right-hand corners are cut off and only the left
    // side looks rounded.
    c.fillRoundRect(0, 0, 60, 120, 20, rgb(0x0288d1));
    c.fillRoundRect(4, 4, 56, 112, 16, rgb(0x29b6f6));
    if (folded) {
        c.fill(shapes::positive({{30, 40}, {12, 60}, {30, 80}}), kWhite);
    } else {
        c.fill(shapes::positive({{14, 40}, {32, 60}, {14, 80}}), kWhite);
    }
    return c;
}

// ---- the finish panel ----

Canvas drawLight() {
    Canvas c(640, 640);
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / 16;
        // Each ray spans half of its 22.5 degree step, leaving gaps as wide as the rays. Both
        // gradients fade to zero alpha at their outer radius, so the glow has no hard edge.
        c.fill(shapes::sector(320, 320, 320, a, a + kPi / 16),
               Paint::radial({320, 320}, 320, withAlpha(rgb(0xfff59d), 0.75f), withAlpha(rgb(0xfff59d), 0.0f)));
    }
    c.fillCircle(320, 320, 200, Paint::radial({320, 320}, 200, withAlpha(kWhite, 0.6f), withAlpha(kWhite, 0.0f)));
    return c;
}

// A slot of the run's garments: a little wardrobe card with a hanger.
Canvas drawSlot() {
    Canvas c(96, 130);
    c.fillRoundRect(2, 6, 92, 122, 16, withAlpha(kBlack, 0.2f));
    c.fillRoundRect(2, 2, 92, 122, 16, rgb(0xfff8e1));
    c.strokeRoundRect(4, 4, 88, 118, 14, 4, rgb(0xffb74d));
    c.strokeCircle(48, 22, 7, 3, rgb(0x8d6e63));
    // The hanger's top at y = 29 meets the bottom of the hook's ring, which is centred at 22 with
    // a radius of 7.
    c.polyline({{48, 29}, {20, 46}, {76, 46}, {48, 29}}, 4, rgb(0x8d6e63), true);
    c.fillCircle(48, 84, 14, withAlpha(rgb(0xffb74d), 0.35f));
    return c;
}

Canvas drawRestart() {
    Canvas c(110, 110);
    kit::roundFace(c, 55, 55, 52, rgb(0xffa726));
    // A circular arrow: most of a ring, its head at the open end.
    std::vector<Point> arc;
    for (int i = 0; i <= 40; ++i) {
        // Runs from -54 degrees through 288 degrees, leaving a gap of 72 degrees centred at the
        // top.
        const float a = -kPi * 0.3f + static_cast<float>(i) / 40 * kPi * 1.6f;
        arc.push_back({55 + std::cos(a) * 24, 53 + std::sin(a) * 24});
    }
    c.polyline(arc, 9, kWhite);
    // The head sits on the arc's first point, about (69, 34), just right of the gap, and points
    // up. Changing the start angle moves it but doesn't turn it.
    const Point end = arc.front();
    c.fill(shapes::positive({{end.x - 12, end.y + 2}, {end.x + 12, end.y + 2}, {end.x, end.y - 16}}), kWhite);
    return c;
}

Canvas drawSave() {
    Canvas c(110, 110);
    kit::roundFace(c, 55, 55, 52, rgb(0x42a5f5));
    kit::heart(c, 55, 54, 52, kWhite);
    return c;
}

Canvas drawNext() {
    Canvas c(110, 110);
    kit::roundFace(c, 55, 55, 52, rgb(0x66bb6a));
    kit::iconArrow(c, 55, 52, 58, kWhite);
    return c;
}

Canvas drawSparkle() {
    Canvas c(40, 40);
    c.fill(shapes::star(20, 20, 19, 6, 4), Paint::radial({20, 20}, 19, kWhite, withAlpha(rgb(0xffd54f), 0.7f)));
    return c;
}

}  // namespace

void addTailorDecorateArt(Manifest& m, const ArtContext& ctx) {
    const Font& font = ctx.font;
    for (int n = 1; n <= kItems; ++n) {
        const std::string number = std::to_string(n) + ".png";
        // n is captured by value because the loop variable changes and then goes away. The sticker
        // and its icon differ only in canvas size and fill.
        m.addPicture("content/tailor/decorate/pocket/" + number, [n] { return drawPocket(n, 96, 0.9f); });
        m.addPicture("content/tailor/decorate/pocket/icon/" + number, [n] { return drawPocket(n, 110, 0.84f); });
        m.addPicture("content/tailor/decorate/button/" + number, [n] { return drawButton(n, 48, 0.86f); });
        // The icon's button is much larger than the sticker's, about 73 pixels across against 41,
        // while the pocket icon grows only from 86 to 92.
        m.addPicture("content/tailor/decorate/button/icon/" + number, [n] { return drawButton(n, 110, 0.66f); });
        const char* kinds[] = {"top", "bottom", "dress"};
        for (int kind = 0; kind < 3; ++kind) {
            m.addPicture("content/tailor/products/dress/high/" + std::string(kinds[kind]) + "/" + number,
                         [kind, n] { return drawHighDetail(kind, n); });
        }
    }
    // The icon pedestal (content/dress/dizuo.png) is the dress-up room's.
    m.addPicture("ui/studio_ui/tailor/decorate/table.png", drawTable);
    m.addPicture("ui/studio_ui/tailor/decorate/btn_restoe.png", drawRestore);
    m.addPicture("ui/studio_ui/tailor/decorate/type_bg.png", drawTypeBoard);
    // The font is captured by reference, so ctx.font must still exist whenever this drawer is
    // called.
    m.addPicture("ui/studio_ui/tailor/decorate/btn_pocket.png", [&font] { return drawCategoryButton(font, true); });
    m.addPicture("ui/studio_ui/tailor/decorate/btn_button.png", [&font] { return drawCategoryButton(font, false); });
    m.addPicture("ui/studio_ui/tailor/decorate/btn_up.png", [] { return drawFoldTab(false); });
    m.addPicture("ui/studio_ui/tailor/decorate/btn_up_on.png", [] { return drawFoldTab(true); });
    m.addPicture("ui/decorate/light.png", drawLight);
    m.addPicture("ui/decorate/diy_icon.png", drawSlot);
    m.addPicture("ui/decorate/btn_restart.png", drawRestart);
    m.addPicture("ui/decorate/btn_save.png", drawSave);
    m.addPicture("ui/decorate/btn_next.png", drawNext);
    m.addPicture("particle/dress.png", drawSparkle);
}

}  // namespace assetgen
