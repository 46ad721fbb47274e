// The style step's garments: six dresses, six tops and six skirts, each transparent outside the garment,
// drawn to sit on the style model (TailorModelArt.cpp) where the game puts them, and the same garments
// small as the basket's pictures.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "TailorArt.h"

namespace assetgen::tailor {
namespace {

// Draws a garment as a stack of filled, outlined shapes around the model's centre line and
// registers two pictures of it, one at the model's size and one scaled down. drawGarment picks
// dress, top or bottom by kind; these paint through a Shape, which maps their points with a Pen
// and draws on a Canvas. The Pen alone sets size and place, so the same drawing code serves the
// style picture, the basket picture and the preview in TailorPreviewArt.cpp. Later shapes cover
// earlier ones, so the order of calls is part of the design.
constexpr float kPi = 3.14159265358979f;

// Where the style model's centre line lies from each kind's anchor point (the picture's middle): the
// game anchors a dress at x 49, a top at 43 and a skirt at 66.11 of the model, whose body is centred at 150.
constexpr float kDressOffset = 101.0f;
// 107 is 150 - 43. drawStylePicture adds it to the picture's middle, so a top is drawn around x
// 230 + 107 = 337 of its 460 wide picture.
constexpr float kTopOffset = 107.0f;
constexpr float kBottomOffset = 83.89f;

// The preview's drawDressed counts kinds 0 to 2 as bare numbers and picks its anchor heights by
// them, so these values must stay in step with it.
constexpr int kKindTop = 0;
constexpr int kKindBottom = 1;
constexpr int kKindDress = 2;

// Holds references only, so the pen and the canvas must outlive it; drawGarment makes one for the
// length of a call. Its const methods still paint, because the canvas is reached through a
// reference. Coordinates and sizes are in garment units with y up, and become canvas pixels
// through pen.p and pen.d.
struct Shape {
    const Pen& pen;
    Canvas& c;

    // Callers mirror a piece by multiplying x by a side of -1 or 1, which reverses the direction
    // its points run in. Both overloads pass the mapped contour through shapes::positive before it
    // is filled.
    Contour poly(std::initializer_list<Point> points) const {
        Contour out;
        for (const Point& q : points) out.push_back(pen.p(q.x, q.y));
        return shapes::positive(out);
    }
    // Takes points worked out in code, such as those of skirtOutline; a braced list goes to the
    // overload above.
    Contour poly(const std::vector<Point>& points) const {
        Contour out;
        for (const Point& q : points) out.push_back(pen.p(q.x, q.y));
        return shapes::positive(out);
    }
    // A filled piece with a darker outline, the cartoon look of the game's art.
    void piece(const Contour& contour, const Paint& paint, Color outline) const {
        // The fill goes first, or it would cover the inner part of the outline that runs along the
        // same edge.
        c.fill(contour, paint);
        std::vector<Point> ring(contour.begin(), contour.end());
        // The width goes through pen.d so that the outline thins with the picture: at the dress's
        // basket scale of about 0.248, 3 units become about 0.74 pixels.
        c.polyline(ring, pen.d(3.0f), outline, true);
    }
    void dot(float x, float y, float r, Color color) const {
        const Point q = pen.p(x, y);
        c.fillCircle(q.x, q.y, pen.d(r), color);
    }
    void ellipse(float x, float y, float rx, float ry, Color color) const {
        const Point q = pen.p(x, y);
        c.fillEllipse(q.x, q.y, pen.d(rx), pen.d(ry), color);
    }
    void stroke(std::initializer_list<Point> points, float width, Color color) const {
        std::vector<Point> out;
        for (const Point& q : points) out.push_back(pen.p(q.x, q.y));
        c.polyline(out, pen.d(width), color);
    }
    void star(float x, float y, float r, Color color) const {
        const Point q = pen.p(x, y);
        c.fill(shapes::star(q.x, q.y, pen.d(r), pen.d(r * 0.45f), 5), color);
    }
    void heart(float x, float y, float size, Color color) const {
        const Point q = pen.p(x, y);
        kit::heart(c, q.x, q.y, pen.d(size), color);
    }
    // Petal centres lie r from the middle and petals are 0.75 r in radius, so a flower reaches up
    // to 1.75 r from its centre: 17.5 units for r 10.
    void flower(float x, float y, float r, Color petals, Color middle) const {
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / 5;
            dot(x + std::cos(a) * r, y + std::sin(a) * r, r * 0.75f, petals);
        }
        // Drawn last to fill the gap the petals leave, since they come no closer than 0.25 r to
        // the centre.
        dot(x, y, r * 0.6f, middle);
    }
    // Two triangles meet at (x, y) and the knot covers the point where they touch. The bow is 2 x
    // size wide and 1.2 x size high, so size 26 gives 52 by 31.2.
    void bow(float x, float y, float size, Color color) const {
        piece(poly({{x, y}, {x - size, y + size * 0.6f}, {x - size, y - size * 0.6f}}), color, shade(color, -0.4f));
        piece(poly({{x, y}, {x + size, y + size * 0.6f}, {x + size, y - size * 0.6f}}), color, shade(color, -0.4f));
        dot(x, y, size * 0.3f, shade(color, -0.25f));
    }
};

// A skirt from the waist (half width `top`) to the hem (half width `hem`), the hem bulging by `curve` in
// the middle, with `scallops` rounded bumps along it when above 0.
std::vector<Point> skirtOutline(float waistY, float hemY, float top, float hem, float curve, int scallops) {
    // The outline runs along the waist from left to right, then back along the hem from right to
    // left. Listing the hem the other way would make the sides cross.
    std::vector<Point> out;
    out.push_back({-top, waistY});
    out.push_back({top, waistY});
    // The hem is sampled at 25 points, which limits the scallops: 6 of them get four segments
    // each, while 24 would be sampled only where the sine is zero and vanish.
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float x = hem - 2 * hem * t;
        // With y up, a positive curve lowers the middle of the hem and a negative one lifts it. A
        // hem at -540 with curve -20 stays at -540 at the sides and rises to -520 in the middle.
        float y = hemY - curve * std::sin(kPi * t);
        // The absolute value turns each half wave into a bump that hangs down, up to 8 units below
        // the curve.
        if (scallops > 0) y -= 8.0f * std::fabs(std::sin(kPi * t * static_cast<float>(scallops)));
        out.push_back({x, y});
    }
    return out;
}

// The gradient runs across the garment from a darker left to a lighter right. `half` should be the
// piece's widest half width, so that the change of shade spans the whole piece.
Paint sideShade(const Pen& pen, float half, Color base) {
    return Paint::linear(pen.p(-half, 0), shade(base, -0.12f), pen.p(half, 0), shade(base, 0.18f));
}

// ---- dresses: origin at the top edge, the model's shoulders 20 below, waist 110, hips 170 ----

void dress(const Shape& s, int number) {
    const Pen& pen = s.pen;
    // Numbers 1 to 5 have their own case and the rest fall to the default, the sixth dress. The
    // skirt is painted before the bodice, whose lower edge overlaps the skirt's top by a few units
    // and hides the join.
    switch (number) {
        case 1: {  // princess ball gown with puff sleeves and a bow
            const Color pink = rgb(0xf48fb1);
            s.piece(s.poly(skirtOutline(-106, -540, 56, 185, -20, 6)), sideShade(pen, 185, pink), shade(pink, -0.4f));
            // The folds fan out: a line that ends at x 120 near the hem starts at 48 by the waist,
            // inside the skirt's half width of 56 there.
            for (float x = -120; x <= 120; x += 60) s.stroke({{x * 0.4f, -120}, {x, -520}}, 3, withAlpha(kWhite, 0.45f));
            // The puffs reach in to x 50, under the bodice painted next, so no gap shows at the
            // shoulder.
            for (float side : {-1.0f, 1.0f}) s.ellipse(side * 80, -32, 30, 24, shade(pink, 0.35f));
            s.piece(s.poly({{-64, -20}, {-26, -26}, {0, -44}, {26, -26}, {64, -20}, {54, -70}, {52, -112}, {-52, -112}, {-54, -70}}),
                    sideShade(pen, 64, shade(pink, 0.1f)), shade(pink, -0.4f));
            s.bow(0, -110, 26, rgb(0xec407a));
            for (int i = 0; i < 9; ++i) s.star(-130 + static_cast<float>(i) * 32, -300 - static_cast<float>((i * 37) % 160), 7, kWhite);
            break;
        }
        case 2: {  // blue A-line with a white collar and buttons
            const Color blue = rgb(0x64b5f6);
            s.piece(s.poly(skirtOutline(-108, -400, 54, 130, -10, 0)), sideShade(pen, 130, blue), shade(blue, -0.45f));
            for (float side : {-1.0f, 1.0f}) {
                s.piece(s.poly({{side * 60, -16}, {side * 100, -40}, {side * 88, -70}, {side * 56, -60}}), blue, shade(blue, -0.45f));
            }
            s.piece(s.poly({{-66, -16}, {66, -16}, {54, -70}, {52, -112}, {-52, -112}, {-54, -70}}), sideShade(pen, 66, blue),
                    shade(blue, -0.45f));
            for (float side : {-1.0f, 1.0f}) {
                s.piece(s.poly({{0, -20}, {side * 40, -14}, {side * 44, -40}, {side * 8, -48}}), kWhite, rgb(0x90a4ae));
            }
            // The buttons run from y -62 to -128. The last lies below the bodice's edge at -112,
            // on the skirt, so they must follow both pieces.
            for (int i = 0; i < 4; ++i) s.dot(0, -62 - static_cast<float>(i) * 22, 5, kWhite);
            s.stroke({{-108, -380}, {108, -380}}, 6, withAlpha(kWhite, 0.7f));
            break;
        }
        case 3: {  // yellow sundress with thin straps and flowers
            const Color yellow = rgb(0xffe066);
            s.piece(s.poly(skirtOutline(-108, -380, 50, 150, -14, 0)), sideShade(pen, 150, yellow), shade(yellow, -0.45f));
            s.piece(s.poly({{-52, -40}, {52, -40}, {50, -112}, {-50, -112}}), sideShade(pen, 52, yellow), shade(yellow, -0.45f));
            for (float side : {-1.0f, 1.0f}) s.stroke({{side * 42, -40}, {side * 46, -4}}, 6, shade(yellow, -0.3f));
            const Point spots[] = {{-80, -200}, {20, -170}, {90, -250}, {-30, -290}, {60, -340}, {-110, -330}, {0, -70}};
            // The last spot, at y -70, is on the bodice and the others are on the skirt, so the
            // flowers wait until both are painted.
            for (const Point& q : spots) s.flower(q.x, q.y, 10, rgb(0xff8a65), rgb(0xfff3e0));
            break;
        }
        case 4: {  // purple party dress with three ruffled tiers and a sash
            const Color purple = rgb(0xba68c8);
            // Top, hem and half width of the tiers, lowest first, so that the hem of one covers
            // the top of the one below. The middle tier's hem at -330 hides the lowest tier's top
            // at -300.
            const float tiers[][3] = {{-300, -440, 175}, {-220, -330, 140}, {-130, -230, 105}};
            for (const auto& t : tiers) {
                s.piece(s.poly(skirtOutline(t[0], t[1], t[2] * 0.55f, t[2], -8, 8)), sideShade(pen, t[2], shade(purple, 0.1f)),
                        shade(purple, -0.45f));
            }
            s.piece(s.poly({{-56, -30}, {-28, -24}, {0, -40}, {28, -24}, {56, -30}, {50, -80}, {50, -132}, {-50, -132}, {-50, -80}}),
                    sideShade(pen, 56, purple), shade(purple, -0.45f));
            s.piece(s.poly({{-52, -104}, {52, -104}, {52, -124}, {-52, -124}}), rgb(0xf8bbd0), shade(purple, -0.45f));
            s.bow(40, -114, 16, rgb(0xf06292));
            break;
        }
        case 5: {  // green polka-dot dress with cap sleeves and a belt
            const Color green = rgb(0x81c784);
            s.piece(s.poly(skirtOutline(-108, -390, 54, 140, -12, 0)), sideShade(pen, 140, green), shade(green, -0.45f));
            for (float side : {-1.0f, 1.0f}) s.ellipse(side * 74, -30, 26, 18, shade(green, -0.1f));
            s.piece(s.poly({{-64, -18}, {-22, -22}, {0, -38}, {22, -22}, {64, -18}, {54, -70}, {52, -112}, {-52, -112}, {-54, -70}}),
                    sideShade(pen, 64, green), shade(green, -0.45f));
            // Odd rows shift by 15, half the column spacing, to stagger the dots.
            for (int row = 0; row < 9; ++row) {
                for (int col = -4; col <= 4; ++col) {
                    const float y = -50 - static_cast<float>(row) * 38;
                    const float x = static_cast<float>(col) * 30 + (row % 2 ? 15.0f : 0.0f);
                    // Half width of the dress at this height: a flat 48 on the bodice, then a line
                    // from 54 at y -110 to 140 at -390. At y -126 it is 54 + 86 * 16 / 280, about
                    // 58.9.
                    const float half = y > -110 ? 48 : 54 + (140 - 54) * (-110 - y) / 280;
                    // The margin of 8 is one more than the dot's radius, so dots stay inside the
                    // edge. At y -126 the limit is about 50.9: x 0 and 30 are drawn, 60 is
                    // dropped.
                    if (std::fabs(x) < half - 8 && y > -380) s.dot(x, y, 7, kWhite);
                }
            }
            // The belt spans y -100 to -118 and so covers the join between the skirt's top at -108
            // and the bodice's edge at -112. It follows the dots to stay plain.
            s.piece(s.poly({{-54, -100}, {54, -100}, {54, -118}, {-54, -118}}), rgb(0x5d4037), rgb(0x3e2723));
            s.piece(s.poly({{-10, -98}, {10, -98}, {10, -120}, {-10, -120}}), rgb(0xffd54f), rgb(0xc49000));
            break;
        }
        default: {  // red evening gown, long, with golden stars
            const Color red = rgb(0xe53935);
            s.piece(s.poly({{-50, -112}, {50, -112}, {64, -190}, {58, -420}, {120, -600}, {0, -585}, {-120, -600}, {-58, -420}, {-64, -190}}),
                    sideShade(pen, 120, red), shade(red, -0.45f));
            s.piece(s.poly({{-54, -24}, {-30, -24}, {0, -70}, {30, -24}, {54, -24}, {50, -80}, {50, -114}, {-50, -114}, {-50, -80}}),
                    sideShade(pen, 54, red), shade(red, -0.45f));
            for (int i = 0; i < 12; ++i) {
                const float y = -140 - static_cast<float>(i) * 36;
                // Below y -420 the gown flares and the stars spread with it. Both the sum and the
                // divisor are negative there, so the width grows: at y -536 it is 46 + 116 / 180 *
                // 60, about 84.7.
                const float half = y > -420 ? 46 : 46 + (y + 420) / -180 * 60;
                // The remainder scatters the stars without a random source, so the picture comes
                // out the same on each run. For i = 11 it is 83, which puts the star at -84.7 +
                // 0.83 * 169.3, about x 56.
                s.star(-half + static_cast<float>((i * 53) % 100) / 100 * 2 * half, y, 9, rgb(0xffd54f));
            }
            break;
        }
    }
}

// ---- tops: origin at the top edge, the model's shoulders 10 below, waist 100, hips 160 ----

void top(const Shape& s, int number) {
    const Pen& pen = s.pen;
    // Shared front for the tops with set-in sleeves: fixed shoulders and neckline, with the hem's
    // height and half width chosen by the caller. `hem` is negative, as y counts down from the top
    // edge.
    auto body = [&](float hem, float hemHalf, Color color) {
        s.piece(s.poly({{-70, -10}, {-26, -12}, {0, -30}, {26, -12}, {70, -10}, {60, -60}, {hemHalf, hem}, {-hemHalf, hem}, {-60, -60}}),
                sideShade(pen, 70, color), shade(color, -0.45f));
    };
    // A sleeve's cuff is 34 wide, measured inwards from endX: with endX 116 it runs from 116 to
    // 82. Call this before body, which then covers the inner ends at the shoulder.
    auto sleeves = [&](float endY, float endX, Color color) {
        for (float side : {-1.0f, 1.0f}) {
            s.piece(s.poly({{side * 56, -8}, {side * 80, -14}, {side * endX, endY}, {side * (endX - 34), endY + 6}, {side * 60, -74}}),
                    color, shade(color, -0.45f));
        }
    };
    switch (number) {
        case 1: {  // orange T-shirt with a star
            const Color orange = rgb(0xffa726);
            sleeves(-74, 116, orange);
            body(-176, 72, orange);
            s.star(0, -100, 34, kWhite);
            break;
        }
        case 2: {  // white blouse with a pink ruffled collar and long sleeves
            const Color white = rgb(0xfafafa);
            sleeves(-224, 104, white);
            // Centred on the cuff, which runs from x 104 to 70, and painted after the sleeves so
            // that it closes their ends.
            for (float side : {-1.0f, 1.0f}) s.ellipse(side * 88, -222, 20, 10, rgb(0xf48fb1));
            body(-172, 70, white);
            // The dots are 10 apart with a radius of 9, so they overlap into one frill.
            for (int i = -3; i <= 3; ++i) s.dot(static_cast<float>(i) * 10, -22 - std::fabs(static_cast<float>(i)) * 4, 9, rgb(0xf48fb1));
            for (int i = 0; i < 4; ++i) s.dot(0, -60 - static_cast<float>(i) * 28, 5, rgb(0xf06292));
            break;
        }
        case 3: {  // teal tank top with a heart
            const Color teal = rgb(0x4db6ac);
            s.piece(s.poly({{-46, -30}, {-20, -44}, {20, -44}, {46, -30}, {58, -80}, {68, -172}, {-68, -172}, {-58, -80}}),
                    sideShade(pen, 68, teal), shade(teal, -0.45f));
            for (float side : {-1.0f, 1.0f}) s.stroke({{side * 40, -32}, {side * 48, -6}}, 10, teal);
            s.heart(0, -104, 60, rgb(0xff80ab));
            break;
        }
        case 4: {  // sailor top: navy and white stripes, a sailor collar and a red tie
            const Color navy = rgb(0x283593);
            sleeves(-80, 114, kWhite);
            body(-176, 72, kWhite);
            // Five stripes, at y -70 to -158; the next, at -180, would fall below the hem at -176.
            // They precede the collar and tie, which lie over the upper ones.
            for (float y = -70; y > -176; y -= 22) s.stroke({{-64, y}, {64, y}}, 8, navy);
            s.piece(s.poly({{-60, -10}, {0, -70}, {60, -10}, {36, -8}, {0, -40}, {-36, -8}}), navy, shade(navy, -0.4f));
            s.piece(s.poly({{0, -66}, {-16, -96}, {0, -110}, {16, -96}}), rgb(0xe53935), rgb(0x8e0000));
            break;
        }
        case 5: {  // lilac hoodie with a pocket and drawstrings
            const Color lilac = rgb(0xb39ddb);
            // The hood comes before the body, which overlaps its lower part, so it seems to hang
            // behind the neck. Its tip at y 0 touches the picture's top edge.
            s.piece(s.poly({{-52, -6}, {0, 0}, {52, -6}, {40, -30}, {-40, -30}}), shade(lilac, -0.15f), shade(lilac, -0.45f));
            sleeves(-226, 106, lilac);
            body(-184, 74, lilac);
            s.piece(s.poly({{-44, -130}, {44, -130}, {56, -176}, {-56, -176}}), shade(lilac, -0.1f), shade(lilac, -0.45f));
            for (float side : {-1.0f, 1.0f}) s.stroke({{side * 12, -30}, {side * 14, -80}}, 4, kWhite);
            break;
        }
        default: {  // yellow crop top with puff sleeves
            const Color yellow = rgb(0xfff176);
            for (float side : {-1.0f, 1.0f}) s.ellipse(side * 78, -32, 28, 24, shade(yellow, 0.2f));
            // The hem at -96 ends just above the model's waist at 100, where the other tops go
            // down past the hips.
            s.piece(s.poly({{-66, -12}, {-24, -16}, {0, -34}, {24, -16}, {66, -12}, {56, -60}, {54, -96}, {-54, -96}, {-56, -60}}),
                    sideShade(pen, 66, yellow), shade(yellow, -0.45f));
            s.stroke({{-54, -90}, {54, -90}}, 6, rgb(0xff7043));
            s.flower(0, -56, 12, rgb(0xff7043), kWhite);
            break;
        }
    }
}

// ---- skirts: origin at the bottom edge, the model's waist 465 above it, hips 405, knees 160 ----

void bottom(const Shape& s, int number) {
    const Pen& pen = s.pen;
    // The waistband reaches from 446 to 466, over skirt tops that start at 448 or 450. Each case
    // calls it after the skirt so that it hides that edge.
    auto band = [&](float half, Color color) {
        s.piece(s.poly({{-half, 466}, {half, 466}, {half, 446}, {-half, 446}}), color, shade(color, -0.45f));
    };
    switch (number) {
        case 1: {  // red tartan pleated skirt above the knee
            const Color red = rgb(0xd32f2f);
            s.piece(s.poly(skirtOutline(450, 200, 52, 112, 0, 0)), sideShade(pen, 112, red), shade(red, -0.45f));
            for (float x = -90; x <= 90; x += 30) s.stroke({{x * 0.45f, 444}, {x, 204}}, 3, shade(red, -0.35f));
            for (float y = 420; y > 210; y -= 50) {
                // Half width of the skirt at height y, less 4 to keep the bars inside the outline.
                // At y 420 it is 52 + 60 * 30 / 250 - 4 = 55.2.
                const float half = 52 + (112 - 52) * (450 - y) / 250 - 4;
                s.stroke({{-half, y}, {half, y}}, 6, withAlpha(rgb(0x1a237e), 0.45f));
            }
            band(52, shade(red, -0.2f));
            break;
        }
        case 2: {  // pink tutu in layers
            const Color pink = rgb(0xf8bbd0);
            // The longest, widest layer goes first and the shorter, lighter ones over it, so a
            // strip of each stays visible. The hems lie at 320, 350 and 380 with half widths 160,
            // 140 and 120.
            for (int layer = 0; layer < 3; ++layer) {
                const float hem = 320 + static_cast<float>(layer) * 30;
                const float half = 160 - static_cast<float>(layer) * 20;
                s.piece(s.poly(skirtOutline(448, hem, 52, half, -6, 10)), shade(pink, 0.12f * static_cast<float>(layer)),
                        shade(pink, -0.35f));
            }
            band(52, rgb(0xec407a));
            for (int i = 0; i < 7; ++i) s.star(-110 + static_cast<float>(i) * 36, 360 + static_cast<float>((i * 29) % 60), 6, kWhite);
            break;
        }
        case 3: {  // denim skirt with pockets and stitching
            const Color denim = rgb(0x5c8dc9);
            s.piece(s.poly(skirtOutline(450, 230, 52, 100, 0, 0)), sideShade(pen, 100, denim), shade(denim, -0.45f));
            for (float side : {-1.0f, 1.0f}) {
                s.stroke({{side * 16, 440}, {side * 60, 400}, {side * 60, 360}}, 3, rgb(0xffca28));
            }
            s.stroke({{0, 444}, {0, 236}}, 3, rgb(0xffca28));
            s.stroke({{-96, 244}, {96, 244}}, 3, rgb(0xffca28));
            band(52, shade(denim, -0.2f));
            // The button sits at the middle of the band, 446 to 466, so it has to come after it.
            s.dot(0, 456, 6, rgb(0xffca28));
            break;
        }
        case 4: {  // purple bubble skirt
            const Color purple = rgb(0x9575cd);
            s.piece(s.poly({{-52, 448}, {52, 448}, {110, 380}, {124, 310}, {90, 262}, {-90, 262}, {-124, 310}, {-110, 380}}),
                    sideShade(pen, 124, purple), shade(purple, -0.45f));
            s.stroke({{-92, 276}, {92, 276}}, 8, shade(purple, 0.3f));
            band(52, shade(purple, -0.25f));
            s.bow(34, 456, 14, rgb(0xffd54f));
            break;
        }
        case 5: {  // blue floral maxi skirt down to the ankles
            const Color blue = rgb(0x4fc3f7);
            s.piece(s.poly(skirtOutline(450, 6, 52, 150, -10, 0)), sideShade(pen, 150, blue), shade(blue, -0.45f));
            const Point spots[] = {{-60, 380}, {40, 330}, {-20, 260}, {90, 220}, {-100, 180}, {10, 150}, {70, 90}, {-70, 60}, {110, 40}};
            for (const Point& q : spots) s.flower(q.x, q.y, 11, kWhite, rgb(0xffd54f));
            band(52, shade(blue, -0.25f));
            break;
        }
        default: {  // green long skirt in three tiers
            const Color green = rgb(0xaed581);
            // Lowest tier first. Each higher tier ends 10 below the top of the one under it; its
            // hem rises by 6 in the middle, which still leaves an overlap of 4.
            const float tiers[][3] = {{180, 10, 165}, {320, 170, 125}, {450, 310, 90}};
            for (const auto& t : tiers) {
                s.piece(s.poly(skirtOutline(t[0], t[1], t[2] * 0.62f, t[2], -6, 0)), sideShade(pen, t[2], green),
                        shade(green, -0.45f));
            }
            for (float y : {170.0f, 310.0f}) s.stroke({{-110, y + 6}, {110, y + 6}}, 5, withAlpha(kWhite, 0.7f));
            // Wider than the usual 52 because the top tier starts at 90 * 0.62 = 55.8.
            band(56, shade(green, -0.25f));
            break;
        }
    }
}

struct PictureSize {
    int width;
    int height;
};

// The sizes must hold the widest garment beside an off-centre model line. A dress is centred at
// 290 + 101 = 391, which leaves 189 to the right for a hem of 185 and its outline; a wider hem
// needs a wider picture.
PictureSize styleSize(int kind) {
    switch (kind) {
        case kKindTop: return {460, 250};
        case kKindBottom: return {520, 470};
        default: return {580, 610};
    }
}

Canvas drawStylePicture(int kind, int number) {
    const PictureSize size = styleSize(kind);
    Canvas c(size.width, size.height);
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    // A kind that is neither top nor bottom counts as a dress, as in styleSize and drawGarment.
    const float offset = kind == kKindTop ? kTopOffset : kind == kKindBottom ? kBottomOffset : kDressOffset;
    // Skirts are measured up from the bottom edge, so their origin is at height 0; dresses and
    // tops hang from the top edge, at h.
    const Pen pen{h, 1.0f, w * 0.5f + offset, kind == kKindBottom ? 0.0f : h};
    drawGarment(c, pen, kind, number);
    return c;
}

// The same garment, small and centred, for the basket.
Canvas drawBasketPicture(int kind, int number, int width, int height) {
    Canvas c(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const PictureSize size = styleSize(kind);
    // 120 units of the style picture's width are left out, because a centred garment doesn't need
    // the room its offset took. For a dress the scale is min(120 / 460, 160 / 610) * 0.95, about
    // 0.248.
    const float s = std::min(w / (static_cast<float>(size.width) - 2 * 60.0f), h / static_cast<float>(size.height)) * 0.95f;
    // Splits the spare height evenly above and below. It uses the kind's full picture height, not
    // the single garment's, so the garments of a kind share one scale and one neck or waist line.
    const float oy = kind == kKindBottom ? (h - static_cast<float>(size.height) * s) * 0.5f
                                         : h - (h - static_cast<float>(size.height) * s) * 0.5f;
    const Pen pen{h, s, w * 0.5f, oy};
    drawGarment(c, pen, kind, number);
    return c;
}

}  // namespace

// Paints over what the canvas already holds, which lets the preview dress a finished model. The
// pen's origin must lie on the model's centre line, at the skirt's bottom edge or the top edge of
// the other kinds.
void drawGarment(Canvas& c, const Pen& pen, int kind, int number) {
    const Shape s{pen, c};
    if (kind == kKindTop) {
        top(s, number);
    } else if (kind == kKindBottom) {
        bottom(s, number);
    } else {
        dress(s, number);
    }
}

// Registers 36 pictures: three kinds, six numbers, two sizes. The numbers 1 to 6 match the cases
// in dress, top and bottom, with 6 reaching the default.
void addGarmentArt(Manifest& m, const ArtContext&) {
    const struct {
        int kind;
        const char* folder;
        const char* basket;
        int width, height;
    } kinds[] = {{kKindDress, "dress", "dress", 120, 160}, {kKindTop, "top", "top", 110, 110}, {kKindBottom, "bottom", "bottom", 110, 110}};
    for (const auto& k : kinds) {
        for (int n = 1; n <= 6; ++n) {
            // Copied to a local so that the callbacks can capture it by value; k refers to an
            // array that is gone once this function returns.
            const int kind = k.kind;
            // The folder "dress" in the path is shared by the three kinds, so the third top
            // becomes content/tailor/style/dress/top/3.png.
            m.addPicture("content/tailor/style/dress/" + std::string(k.folder) + "/" + std::to_string(n) + ".png",
                         [kind, n] { return drawStylePicture(kind, n); });
            const int w = k.width, h = k.height;
            m.addPicture("studio/animation/TailorBasket/replace/" + std::string(k.basket) + "_" + std::to_string(n) + ".png",
                         [kind, n, w, h] { return drawBasketPicture(kind, n, w, h); });
        }
    }
}

}  // namespace assetgen::tailor
