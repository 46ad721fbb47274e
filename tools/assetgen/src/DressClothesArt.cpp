// The dress-up wardrobe: ten hair styles and the garments of every category, each drawn in figure units
// where it sits on the girl (DressArt.h), so the same function draws the slot picture and the grid icon.
#include <cmath>
#include <functional>
#include <string>

#include "DressArt.h"

namespace assetgen::dress {
namespace {

using namespace fig;
using Points = std::vector<Point>;

constexpr float kPi = 3.14159265358979f;

// A thick band around the centre line `line` (at least two points), as one outline.
Points band(const Points& line, float half) {
    Points left, right;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Point a = line[i > 0 ? i - 1 : i];
        const Point b = line[i + 1 < line.size() ? i + 1 : i];
        float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        dx /= len;
        dy /= len;
        left.push_back({line[i].x - dy * half, line[i].y + dx * half});
        right.push_back({line[i].x + dy * half, line[i].y - dx * half});
    }
    Points out = left;
    // The right edge is added backwards, so the outline goes down one side and returns up the
    // other. In forward order the two edges would cross.
    for (auto it = right.rbegin(); it != right.rend(); ++it) out.push_back(*it);
    return out;
}

// Straight interpolation: t = 0 gives `a`, t = 1 gives `b`, and t is not clamped.
Point along(Point a, Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Reflects about the body axis x = 150, so x = 222 becomes 78. Widths given from kHipCx (152)
// therefore end up centred on 150 as well. The input has to start and end on or next to the axis,
// otherwise the joins at the top and bottom become visible flat edges.
Points mirrored(const Points& rightSide) {
    // `rightSide` runs from the top middle down the right; the left side follows back up.
    Points out = rightSide;
    for (auto it = rightSide.rbegin(); it != rightSide.rend(); ++it) out.push_back({2 * kCx - it->x, it->y});
    return out;
}

// ---- hair ----

struct HairStyle {
    Color color;
    int fringe;  // 0 straight, 1 swept, 2 parted, 3 spiky, 4 curly
};

// Styles count from 1, the table from 0. Numbers just outside wrap: 0 gives the tenth entry and 11
// the first. Only colour and fringe wrap, because the drawing functions compare the plain number
// for bows, buns and other extras, so callers should stay within 1 to 10.
HairStyle hairStyle(int n) {
    static const HairStyle kStyles[] = {
        {rgb(0x8d5a3b), 0}, {rgb(0x2b2930), 0}, {rgb(0xf4c95d), 3}, {rgb(0xd9742b), 1}, {rgb(0xf48fb1), 2},
        {rgb(0x9b7fd4), 2}, {rgb(0x5d4037), 0}, {rgb(0xe0a84a), 1}, {rgb(0x4a3326), 4}, {rgb(0xa0522d), 4},
    };
    return kStyles[(n - 1 + 10) % 10];
}

// The crown over the head and the fringe across the forehead.
Points cap(int fringe, float spread = 1.0f) {
    const float cx = kCx, cy = kHeadCy, r = kHeadR;
    Points out;
    for (int i = 0; i <= 24; ++i) {
        // The angle falls from pi + 0.3 to -0.3, so both ends of the arc drop below the middle of
        // the head. At i = 0 the point is about 0.99 r to the left and 0.26 r (20 units) below
        // kHeadCy; at i = 12 it is the top, 1.13 r above it.
        const float a = kPi + 0.3f - static_cast<float>(i) / 24.0f * (kPi + 0.6f);
        out.push_back({cx + std::cos(a) * r * 1.04f * spread, cy + r * 0.06f + std::sin(a) * r * 1.07f});
    }
    out.push_back({cx + r * 0.86f, cy - r * 0.05f});
    switch (fringe) {
        case 1:  // swept to the picture's left
            for (Point q : Points{{0.8f, 0.3f}, {0.55f, 0.62f}, {0.2f, 0.55f}, {-0.2f, 0.42f}, {-0.55f, 0.3f}, {-0.8f, 0.15f}})
                out.push_back({cx + q.x * r, cy + q.y * r});
            break;
        case 2:  // parted in the middle
            for (Point q : Points{{0.78f, 0.3f}, {0.45f, 0.5f}, {0.12f, 0.7f}, {0, 0.78f}, {-0.12f, 0.7f}, {-0.45f, 0.5f}, {-0.78f, 0.3f}})
                out.push_back({cx + q.x * r, cy + q.y * r});
            break;
        case 3:  // short spikes
            // Nine points from 0.8 r to -0.8 r, alternately 0.5 r and 0.3 r above the head's
            // centre. The count is odd, so the fringe starts and ends at the same height; the
            // curls and the straight bangs are built the same way.
            for (int i = 0; i <= 8; ++i) {
                const float x = 0.8f - 0.2f * static_cast<float>(i);
                out.push_back({cx + x * r, cy + (i % 2 == 0 ? 0.5f : 0.3f) * r});
            }
            break;
        case 4:  // curls
            for (int i = 0; i <= 12; ++i) {
                const float x = 0.82f - 0.137f * static_cast<float>(i);
                out.push_back({cx + x * r, cy + (i % 2 == 0 ? 0.52f : 0.38f) * r});
            }
            break;
        default:  // straight bangs
            for (int i = 0; i <= 10; ++i) {
                const float x = 0.8f - 0.16f * static_cast<float>(i);
                out.push_back({cx + x * r, cy + (i % 2 == 0 ? 0.4f : 0.35f) * r});
            }
            break;
    }
    out.push_back({cx - r * 0.86f, cy - r * 0.05f});
    return out;
}

// A short stroke on the upper left of the crown. The front hair calls it last, so neither the
// fringe nor any added curls can cover it.
void shine(Sketch& s, Color color) {
    const float cx = kCx, cy = kHeadCy, r = kHeadR;
    s.line({{cx - r * 0.55f, cy + r * 0.78f}, {cx - r * 0.2f, cy + r * 0.93f}, {cx + r * 0.15f, cy + r * 0.95f}}, r * 0.07f,
           withAlpha(shade(color, 0.35f), 0.8f));
}

// A falling lock of hair from (x, top) to (x + drift, bottom), `half` wide, with a rounded end.
void lock(Sketch& s, float x, float top, float drift, float bottom, float half, Color color) {
    Points line;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        line.push_back({x + drift * t * t, top + (bottom - top) * t});
    }
    s.piece(band(line, half), color, 2.5f);
    s.circle(line.back().x, line.back().y, half, color);
}

}  // namespace

// Ask this before drawing a back. drawHairBack does not check it, and for 2, 3 or 10 it would fall
// into its default case and draw long hair.
bool hairHasBack(int n) { return n != 2 && n != 3 && n != 10; }

void drawHairBack(Sketch& s, int n) {
    const HairStyle style = hairStyle(n);
    const Color c = style.color;
    const float cx = kCx, cy = kHeadCy, r = kHeadR;
    // Behind the head in every style.
    s.ellipse(cx, cy + r * 0.05f, r * 1.08f, r * 1.08f, shade(c, -0.3f));
    // Painted over the slightly larger ellipse, it leaves a rim of 0.03 r, about 2.3 units. The
    // braid links and the curls below get their rims the same way, since ellipse and circle draw
    // none.
    s.ellipse(cx, cy + r * 0.05f, r * 1.05f, r * 1.05f, c);
    switch (n) {
        case 4:  // a high ponytail swinging to the right
            // Starts at about (193, 845), near the top of the head, and ends 62 units further
            // right at y = 600. The front layer places its hair tie over this root, so move the
            // two together.
            lock(s, cx + r * 0.55f, cy + r * 0.85f, r * 0.8f, cy - r * 2.3f, r * 0.36f, c);
            break;
        case 5:  // pigtails
            // `side` multiplies both the starting point and the drift, so each pigtail swings away
            // from the head and the pair stays symmetric.
            for (float side : {-1.0f, 1.0f}) lock(s, cx + side * r * 0.95f, cy + r * 0.35f, side * r * 0.55f, cy - r * 2.4f, r * 0.3f, c);
            break;
        case 7:  // buns: only a short nape behind
            s.piece({{cx - r * 0.95f, cy}, {cx - r * 0.85f, cy - r * 0.9f}, {cx + r * 0.85f, cy - r * 0.9f}, {cx + r * 0.95f, cy}}, c);
            break;
        case 8:  // a side braid over the right shoulder
            // Seven links, 0.36 r apart and 0.44 r high, so each overlaps the one above it. Odd
            // links shift 6 units to the right, which gives the plaited look. The last link sits
            // 2.56 r below the head's centre and the coloured tie at 2.9 r closes the braid;
            // changing the number of links means moving the tie.
            for (int i = 0; i < 7; ++i) {
                const float y = cy - r * 0.4f - static_cast<float>(i) * r * 0.36f;
                s.ellipse(cx + r * 0.92f + static_cast<float>(i % 2) * 6, y, r * 0.24f, r * 0.22f, shade(c, -0.25f));
                s.ellipse(cx + r * 0.92f + static_cast<float>(i % 2) * 6, y, r * 0.21f, r * 0.19f, c);
            }
            s.circle(cx + r * 0.95f, cy - r * 2.9f, r * 0.12f, rgb(0x4fc3f7));
            break;
        case 9:  // a cloud of curls
            // Fourteen curls on an oval centred 0.35 r below the head's centre. Neighbours are
            // closer together than a curl is wide, so they merge into one mass, and painting rim
            // and fill curl by curl keeps the separate outlines visible inside it.
            for (int i = 0; i < 14; ++i) {
                const float a = static_cast<float>(i) / 14.0f * 2 * kPi;
                const float x = cx + std::cos(a) * r * 1.2f, y = cy - r * 0.35f + std::sin(a) * r * 1.25f;
                s.circle(x, y, r * 0.42f, shade(c, -0.2f));
                s.circle(x, y, r * 0.38f, c);
            }
            break;
        // Styles 1 and 6 come here. The right half of the outline is built and then mirrored, so
        // the waves of style 6 are symmetric as well.
        default: {  // long hair down the back, wavy for style 6
            const float end = n == 6 ? cy - r * 3.5f : cy - r * 3.0f;
            Points side;
            side.push_back({cx, cy + r * 1.05f});
            for (int i = 0; i <= 12; ++i) {
                const float t = static_cast<float>(i) / 12.0f;
                // One and a half waves over the length. The sine is zero at t = 0 and t = 1, so
                // the wavy edge starts and ends where the straight one would and still meets the
                // bottom edge.
                const float wave = n == 6 ? std::sin(t * 3 * kPi) * r * 0.12f : 0.0f;
                side.push_back({cx + r * (1.05f + 0.12f * t) + wave, cy - (cy - end) * t});
            }
            for (int i = 0; i <= 6; ++i) {
                // Runs from the outer edge in to the axis, dipping below `end` in its outer half
                // and rising above it in its inner half. The last step lands on x = cx at height
                // `end`, where the mirrored half takes over.
                side.push_back({cx + r * 1.1f * (1.0f - static_cast<float>(i) / 6.0f), end - r * 0.1f * std::sin(static_cast<float>(i) * kPi / 3)});
            }
            s.piece(mirrored(side), c);
            s.line({{cx + r * 0.6f, cy - r * 0.6f}, {cx + r * 0.7f, end + r * 0.4f}}, 4, withAlpha(shade(c, -0.3f), 0.6f));
            s.line({{cx - r * 0.6f, cy - r * 0.6f}, {cx - r * 0.7f, end + r * 0.4f}}, 4, withAlpha(shade(c, -0.3f), 0.6f));
            break;
        }
    }
}

void drawHairFront(Sketch& s, int n) {
    const HairStyle style = hairStyle(n);
    const Color c = style.color;
    const float cx = kCx, cy = kHeadCy, r = kHeadR;
    // The buns go down before the cap, so the cap covers their lower edge and they seem to sit
    // behind the crown.
    if (n == 7) {
        for (float side : {-1.0f, 1.0f}) {
            s.circle(cx + side * r * 0.62f, cy + r * 1.0f, r * 0.42f, shade(c, -0.3f));
            s.circle(cx + side * r * 0.62f, cy + r * 1.0f, r * 0.38f, c);
            s.ring(cx + side * r * 0.62f, cy + r * 1.0f, r * 0.2f, r * 0.2f, 3, shade(c, 0.2f));
        }
    }
    // Style 9 gets a crown 8 percent wider, to go with the curls around it; its fringe keeps the
    // normal width.
    s.piece(cap(style.fringe, n == 9 ? 1.08f : 1.0f), c);
    if (n == 2) {
        // The bob's sides reach the chin.
        for (float side : {-1.0f, 1.0f}) {
            s.piece({{cx + side * r * 1.04f, cy + r * 0.1f}, {cx + side * r * 1.08f, cy - r * 0.75f}, {cx + side * r * 0.62f, cy - r * 0.78f},
                     {cx + side * r * 0.8f, cy - r * 0.2f}, {cx + side * r * 0.84f, cy + r * 0.2f}},
                    c);
        }
    }
    // The hair tie for the ponytail that drawHairBack hangs from nearly the same spot.
    if (n == 4) s.ellipse(cx + r * 0.62f, cy + r * 0.9f, r * 0.18f, r * 0.12f, rgb(0x66bb6a));
    if (n == 5) {
        for (float side : {-1.0f, 1.0f}) s.bow(cx + side * r * 0.98f, cy + r * 0.3f, r * 0.26f, rgb(0xff5c8d));
    }
    if (n == 1) s.bow(cx + r * 0.62f, cy + r * 0.86f, r * 0.28f, rgb(0xff4f9a));
    if (n == 10) {
        // This local list of points hides the function band() inside the block. It is a half
        // ellipse from the left side over the top to the right, stroked as a line.
        Points band;
        for (int i = 0; i <= 16; ++i) {
            const float a = kPi - static_cast<float>(i) / 16.0f * kPi;
            band.push_back({cx + std::cos(a) * r * 0.98f, cy + r * 0.22f + std::sin(a) * r * 0.85f});
        }
        s.line(band, r * 0.16f, rgb(0x29b6f6));
        s.flower(cx + r * 0.62f, cy + r * 0.78f, r * 0.13f, rgb(0xfff176), rgb(0xff7043));
    }
    if (n == 9 || n == 10) {
        for (int i = 0; i < 9; ++i) {
            const float a = kPi * (0.1f + 0.8f * static_cast<float>(i) / 8.0f);
            s.circle(cx + std::cos(a) * r * 1.0f, cy + r * 0.1f + std::sin(a) * r * 1.0f, r * 0.2f, c);
        }
    }
    shine(s, c);
}

// ---- tops ----

namespace {

// How one top is cut. `hem` is a height in figure units with y upwards, so a smaller number means
// a longer garment.
struct TopLook {
    Color color;
    int sleeves;  // 0 none, 1 short, 2 long
    int neck;     // 0 round, 1 V, 2 collar, 3 hood, 4 straps
    float hem;
};

// The body of a top or a dress bodice, shoulders to `hem` (flared by `flare` at the hem).
Points torso(int neck, float hem, float flare) {
    const float neckHalf = kHeadR * 0.34f;
    Points right;
    if (neck == 1) {
        right.push_back({kCx, kShoulder - 42});
    } else if (neck == 4) {
        right.push_back({kCx, kShoulder - 30});
        right.push_back({kCx + neckHalf * 1.3f, kShoulder - 38});
    } else {
        right.push_back({kCx, kShoulder - 14});
    }
    if (neck == 4) {
        right.push_back({kCx + kShoulderHalf * 0.55f, kShoulder - 2});
        right.push_back({kCx + kShoulderHalf * 0.75f, kShoulder - 2});
    } else {
        right.push_back({kCx + neckHalf * 1.15f, kShoulder + 8});
        right.push_back({kCx + kShoulderHalf + 2, kShoulder - 2});
    }
    right.push_back({kCx + kShoulderHalf * 0.92f, kShoulder - 40});
    right.push_back({kCx + kWaistHalf + 3, kWaist});
    right.push_back({kHipCx + kHipHalf + flare, hem});
    right.push_back({kCx + 1, hem - 3});
    return mirrored(right);
}

// Follows the model's own arm points, so sleeves stay on her arms if the landmarks move. A short
// sleeve ends 70 percent of the way from shoulder joint to elbow, at about (225, 607) on the
// right. The band is 7 units wider than the arm on each side. Call it before drawing the body,
// which then covers the upper ends.
void sleeves(Sketch& s, int kind, Color color) {
    if (kind == 0) return;
    for (float side : {-1.0f, 1.0f}) {
        const Point top{kCx + side * (kShoulderHalf - 16), kShoulder + 2};
        const Point joint{shoulderX(side), kShoulder - kArmWidth * 0.3f};
        const Point elbow{elbowX(side), kElbowY};
        const Point wrist{wristX(side), kWristY + 8};
        Points line = kind == 1 ? Points{top, joint, along(joint, elbow, 0.7f)} : Points{top, joint, elbow, wrist};
        s.piece(band(line, kArmWidth * 0.5f + 7), color);
        // The cuff covers the last 14 percent of the forearm and is one unit wider per side than
        // the sleeve, so it hides the sleeve's end and rim.
        if (kind == 2) s.piece(band({along(elbow, wrist, 0.86f), wrist}, kArmWidth * 0.5f + 8), shade(color, -0.12f), 2);
    }
}

// Called after the body and its print, so the trim stays on top of both and is not clipped at the
// neck edge. Strap necks (4) match no branch and get no trim.
void neckline(Sketch& s, int neck, Color color) {
    const Color trim = shade(color, -0.2f);
    if (neck == 0) s.line({{kCx - 26, kShoulder + 6}, {kCx - 12, kShoulder - 12}, {kCx + 12, kShoulder - 12}, {kCx + 26, kShoulder + 6}}, 6, trim);
    if (neck == 1) s.line({{kCx - 28, kShoulder + 6}, {kCx, kShoulder - 42}, {kCx + 28, kShoulder + 6}}, 6, trim);
    if (neck == 2) {
        for (float side : {-1.0f, 1.0f}) {
            s.piece({{kCx, kShoulder - 14}, {kCx + side * 30, kShoulder + 8}, {kCx + side * 38, kShoulder - 16}, {kCx + side * 8, kShoulder - 30}},
                    kWhite, 2.5f);
        }
    }
    if (neck == 3) {
        s.piece({{kCx - 46, kShoulder + 10}, {kCx - 40, kShoulder - 20}, {kCx + 40, kShoulder - 20}, {kCx + 46, kShoulder + 10},
                 {kCx + 20, kShoulder + 2}, {kCx, kShoulder - 10}, {kCx - 20, kShoulder + 2}},
                shade(color, -0.15f));
        for (float side : {-1.0f, 1.0f}) s.line({{kCx + side * 10, kShoulder - 12}, {kCx + side * 12, kShoulder - 60}}, 3, kWhite);
    }
}

// Spreads the buttons evenly with the first at `from` and the last at `to`; count must be at least
// 2, because the spacing divides by count - 1. The fourth top passes 619, 494 and 4, which puts
// buttons at 619, 577, 536 and 494.
void buttons(const Sketch& s, float from, float to, int count, Color color) {
    for (int i = 0; i < count; ++i) s.circle(kCx, from - (from - to) * static_cast<float>(i) / static_cast<float>(count - 1), 5, color);
}

}  // namespace

// Layers from back to front: sleeves, body, print clipped to the body, neck trim. Tops are
// numbered 0 to 6. The look wraps with n % 7, but the print is chosen by the plain number, so the
// two belong together only within that range.
void drawTop(Sketch& s, int n) {
    static const TopLook kLooks[] = {
        {rgb(0x81d4fa), 1, 0, 478}, {rgb(0xffca28), 1, 0, 470}, {rgb(0x3949ab), 2, 0, 468}, {rgb(0xf8bbd0), 1, 2, 474},
        {rgb(0x66bb6a), 2, 3, 462}, {rgb(0xab47bc), 0, 4, 478}, {rgb(0xe53935), 2, 0, 466},
    };
    const TopLook look = kLooks[n % 7];
    sleeves(s, look.sleeves, look.color);
    const Points body = torso(look.neck, look.hem, 4);
    s.pieceShaded(body, look.color);
    const float chest = (kShoulder + kWaist) * 0.5f;
    s.clipped(body, [&](const Sketch& d) {
        switch (n) {
            case 0: d.piece({{kCx + 18, chest + 8}, {kCx + 44, chest + 8}, {kCx + 44, chest - 16}, {kCx + 31, chest - 22}, {kCx + 18, chest - 16}}, shade(look.color, -0.1f), 2); break;
            case 1: d.star(kCx, chest - 8, 30, kWhite); break;
            case 2:
                // Stripes reach 90 units either side of the axis, further than the body, and the
                // clip trims them to its edge. With the hem at 468 there are seven, from y = 625
                // down to 481.
                for (float y = kShoulder - 30; y > look.hem + 8; y -= 24) d.line({{kCx - 90, y}, {kCx + 90, y}}, 9, withAlpha(kWhite, 0.9f));
                break;
            case 3: buttons(d, kShoulder - 36, look.hem + 20, 4, rgb(0xec407a)); break;
            case 4: d.piece({{kCx - 36, 530}, {kCx + 36, 530}, {kCx + 44, 488}, {kCx - 44, 488}}, shade(look.color, -0.12f), 2); break;
            case 5: d.heart(kCx, chest - 14, 44, rgb(0xfff176)); break;
            default:
                d.heart(kCx, chest - 6, 34, kWhite);
                d.line({{kCx - 90, look.hem + 16}, {kCx + 90, look.hem + 16}}, 14, shade(look.color, -0.15f));
                for (float x = kCx - 70; x <= kCx + 70; x += 20) d.circle(x, look.hem + 16, 4, kWhite);
                break;
        }
    });
    neckline(s, look.neck, look.color);
}

// ---- bottoms ----

namespace {

// A skirt from the waist to `hem`, the hem `hemHalf` wide.
Points skirt(float hem, float hemHalf, float waist = kWaist) {
    Points right = {{kCx, waist + 2}, {kCx + kWaistHalf + 4, waist}, {kHipCx + kHipHalf + 2, kHip - 10},
                    {kCx + hemHalf, hem}};
    for (int i = 1; i <= 6; ++i) {
        const float x = kCx + hemHalf * (1.0f - static_cast<float>(i) / 6.0f);
        right.push_back({x, hem - 6 * std::sin(static_cast<float>(i) * kPi / 6)});
    }
    return mirrored(right);
}

using LegPrint = std::function<void(const Sketch&, float side)>;

// Drawn after both legs, so it covers their upper edges and the place where they meet at the
// waist.
void waistband(Sketch& s, Color color) {
    s.piece({{kCx - kWaistHalf - 4, kWaist + 2}, {kCx + kWaistHalf + 4, kWaist + 2}, {kCx + kWaistHalf + 5, kWaist - 14},
             {kCx - kWaistHalf - 5, kWaist - 14}},
            shade(color, -0.15f), 2);
}

// Trousers whose legs end at `end` (above the ankles at the frame's bottom), each leg printed by `print`.
void trousers(Sketch& s, float end, Color color, const LegPrint& print) {
    const float kneeHalf = kHipHalf * 0.24f + 9;
    for (float side : {-1.0f, 1.0f}) {
        const float x = kneeX(side);
        // How far the leg's end lies from knee to ankle, used to keep the trouser leg centred on
        // the model's leg. With end = 108 it is 154 / 212 = 0.73, which moves the right leg's
        // centre from x = 185 at the knee to about 181.
        const float t = (kKnee - end) / (kKnee - kAnkleY);
        const float endX = x + (ankleX(side) - x) * t;
        const Points leg = {{kCx, kWaist}, {kCx + side * (kWaistHalf + 4), kWaist}, {kHipCx + side * (kHipHalf + 3), kHip - 10},
                            {x + side * kneeHalf, kKnee}, {endX + side * (kneeHalf - 2), end}, {endX - side * (kneeHalf - 2), end},
                            {x - side * kneeHalf, kKnee}, {kHipCx + side * 3, kCrotch - 6}};
        s.pieceShaded(leg, color);
        if (print) s.clipped(leg, [&](const Sketch& d) { print(d, side); });
    }
    waistband(s, color);
}

// Has no knee points: the outer edge runs almost straight down from the hip to `end`, and the
// inner edge ends 4 units higher, so the leg opening slants.
void shorts(Sketch& s, float end, Color color, const LegPrint& print) {
    for (float side : {-1.0f, 1.0f}) {
        const Points leg = {{kCx, kWaist}, {kCx + side * (kWaistHalf + 4), kWaist}, {kHipCx + side * (kHipHalf + 4), kHip - 10},
                            {kHipCx + side * (kHipHalf + 2), end}, {kHipCx + side * 6, end + 4}, {kHipCx + side * 3, kCrotch - 8}};
        s.pieceShaded(leg, color);
        if (print) s.clipped(leg, [&](const Sketch& d) { print(d, side); });
    }
    waistband(s, color);
}

}  // namespace

// The whole choice goes through n % 7, so 7 draws item 0 again; item 6 is the default case.
void drawBottom(Sketch& s, int n) {
    switch (n % 7) {
        case 0:
            shorts(s, 420, rgb(0x5c8fd6), [](const Sketch& d, float side) {
                d.line({{kHipCx + side * 20, 440}, {kHipCx + side * 50, 432}}, 3, withAlpha(kWhite, 0.7f));
            });
            break;
        case 1:
            trousers(s, 108, rgb(0x3f6fb5), [](const Sketch& d, float side) {
                d.line({{kHipCx + side * 40, 520}, {kneeX(side) + side * 4, 120}}, 2.5f, withAlpha(kWhite, 0.5f));
                d.line({{kHipCx + side * 56, 540}, {kHipCx + side * 30, 505}}, 3, withAlpha(kWhite, 0.6f));
            });
            break;
        case 2: {
            const Points shape = skirt(380, 150);
            s.pieceShaded(shape, rgb(0xe53935));
            s.clipped(shape, [](const Sketch& d) {
                // Pleats fan out from the waist: a line that ends x units from the axis starts at
                // 0.35 x. The outermost right one runs from 202.5 at the waist to 300. They stop
                // at y = 370, below the hem at 380, so the clip cuts them exactly at the edge.
                for (float x = -150; x <= 150; x += 30) d.line({{kCx + x * 0.35f, 560}, {kCx + x, 370}}, 3, shade(rgb(0xe53935), -0.3f));
                d.line({{kCx - 200, 400}, {kCx + 200, 400}}, 6, rgb(0xfff176));
            });
            break;
        }
        case 3:
            // The longest layer goes first and each shorter one on top: hems at 392, 420 and 448,
            // half widths 170, 150 and 130. In the other order the long layer would hide the rest.
            // Each layer prints its own dots before the next one covers it.
            for (int layer = 0; layer < 3; ++layer) {
                const Points shape = skirt(392 + static_cast<float>(layer) * 28, 170 - static_cast<float>(layer) * 20, kWaist - static_cast<float>(layer) * 8);
                s.piece(shape, shade(rgb(0xf48fb1), 0.1f * static_cast<float>(layer)), 2);
                s.clipped(shape, [](const Sketch& d) { d.pattern({kCx - 170, 390, kCx + 170, 560}, 26, 2.5f, withAlpha(kWhite, 0.9f)); });
            }
            break;
        case 4:
            shorts(s, 440, rgb(0x9ccc65), [](const Sketch& d, float) {
                d.line({{kCx - 200, 446}, {kCx + 200, 446}}, 14, rgb(0x7cb342));
                d.pattern({kCx - 100, 450, kCx + 100, 560}, 30, 3, withAlpha(kWhite, 0.7f));
            });
            break;
        case 5: {
            const Points shape = skirt(360, 140);
            s.pieceShaded(shape, rgb(0x1e88e5));
            s.clipped(shape, [](const Sketch& d) { d.pattern({kCx - 160, 350, kCx + 160, 560}, 30, 7, kWhite); });
            break;
        }
        default:
            trousers(s, 108, rgb(0x7e57c2), [](const Sketch& d, float side) {
                // Five stars down each leg, at y = 500, 420, 340, 260 and 180.
                for (float y = 500; y > 140; y -= 80) d.star(kneeX(side) + side * 4, y, 9, rgb(0xfff176));
            });
            break;
    }
}

// ---- dresses ----

void drawDress(Sketch& s, int n) {
    static const struct {
        Color color;
        int neck;      // as tops: 0 round, 1 V, 4 straps
        int sleeves;   // 0 none, 1 puffed, 2 long
        float hem, hemHalf;
    } kLooks[] = {
        {rgb(0xf06292), 0, 1, 80, 185}, {rgb(0xffd54f), 4, 0, 300, 150}, {rgb(0x4fc3f7), 1, 0, 330, 175},
        {rgb(0xef5350), 0, 1, 290, 145}, {rgb(0x81c784), 4, 0, 250, 165}, {rgb(0x7e57c2), 1, 2, 90, 180},
    };
    const auto& look = kLooks[(n - 1 + 6) % 6];
    const Color c = look.color;
    // Long sleeves go underneath the bodice, which covers their tops. The puffed ones are drawn
    // after it, because they sit over the shoulder edge.
    if (look.sleeves == 2) sleeves(s, 2, shade(c, 0.15f));
    const Points lower = skirt(look.hem, look.hemHalf);
    // The bodice reaches 24 units below the waist, over the top of the skirt, so no gap can open
    // between the two pieces.
    const Points upper = torso(look.neck, kWaist - 24, 0);
    s.pieceShaded(lower, c);
    s.pieceShaded(upper, c);
    if (look.sleeves == 1) {
        for (float side : {-1.0f, 1.0f}) {
            s.circle(kCx + side * (kShoulderHalf + 4), kShoulder - 14, 30, shade(c, -0.3f));
            s.circle(kCx + side * (kShoulderHalf + 4), kShoulder - 14, 27, shade(c, 0.25f));
        }
    }
    // Used twice, once clipped to the skirt and once to the bodice. Both passes use the same
    // figure coordinates, so stripes and rows of flowers or stars run on from one piece to the
    // other. It should depend on nothing that changes between the two calls.
    const auto print = [&](const Sketch& d) {
        switch (n) {
            case 1:
                for (float x = -180; x <= 180; x += 60) d.line({{kCx + x * 0.3f, 545}, {kCx + x, 96}}, 3, withAlpha(kWhite, 0.5f));
                // Stars further from the middle sit higher, at y = 180, 204 and 228 for 0, 60 and
                // 120 units, so the row curves up towards the sides.
                for (float x = -120; x <= 120; x += 60) d.star(kCx + x, 180 + std::fabs(x) * 0.4f, 9, kWhite);
                break;
            case 2:
                for (float x = -90; x <= 90; x += 45) d.flower(kCx + x, 360 - std::fabs(x) * 0.2f, 10, kWhite, rgb(0xff8a65));
                break;
            case 3:
                for (int i = 0; i < 3; ++i) d.line({{kCx - 200, 356 + static_cast<float>(i) * 24}, {kCx + 200, 356 + static_cast<float>(i) * 24}}, 5, withAlpha(kWhite, 0.6f));
                break;
            case 4:
                for (float y = 640; y > 290; y -= 36) d.line({{kCx - 200, y}, {kCx + 200, y}}, 13, withAlpha(kWhite, 0.95f));
                break;
            case 5:
                // Odd rows shift by 30, half the spacing of 60, which staggers the flowers. Rows
                // go from y = 280 to 592, so the upper ones land on the bodice.
                for (int row = 0; row < 7; ++row)
                    for (float x = -160; x <= 160; x += 60)
                        d.flower(kCx + x + static_cast<float>(row % 2) * 30, 280 + static_cast<float>(row) * 52, 9, rgb(0xfff59d), rgb(0xff7043));
                break;
            default:
                for (int row = 0; row < 7; ++row)
                    for (float x = -200; x <= 200; x += 70) d.star(kCx + x + static_cast<float>(row % 2) * 35, 130 + static_cast<float>(row) * 70, 10, rgb(0xfff176));
                break;
        }
    };
    s.clipped(lower, print);
    s.clipped(upper, print);
    s.piece({{kCx - kWaistHalf - 4, kWaist + 4}, {kCx + kWaistHalf + 4, kWaist + 4}, {kCx + kWaistHalf + 5, kWaist - 12}, {kCx - kWaistHalf - 5, kWaist - 12}},
            shade(c, -0.2f), 2);
    if (n == 1) s.bow(kCx, kWaist - 4, 22, rgb(0xad1457));
    if (n == 3) s.flower(kCx + 30, kWaist - 4, 12, rgb(0xfff59d), rgb(0xec407a));
}

// ---- coats: open at the front, long sleeves ----

void drawCoat(Sketch& s, int n) {
    static const Color kColors[] = {rgb(0x5c7fb8), rgb(0xfdd835), rgb(0xf48fb1), rgb(0xe53935)};
    const Color c = kColors[(n - 1 + 4) % 4];
    sleeves(s, 2, c);
    const float hem = n == 2 ? 392 : 420;
    for (float side : {-1.0f, 1.0f}) {
        const Points half = {{kCx + side * 18, kShoulder - 30}, {kCx + side * 30, kShoulder + 10}, {kCx + side * (kShoulderHalf + 6), kShoulder},
                             {kCx + side * (kShoulderHalf - 2), kShoulder - 40}, {kCx + side * (kWaistHalf + 8), kWaist},
                             {kHipCx + side * (kHipHalf + 14), hem}, {kCx + side * 16, hem - 4}};
        s.pieceShaded(half, c);
        // Lapel or hood edge, a pocket and buttons.
        s.piece({{kCx + side * 18, kShoulder - 30}, {kCx + side * 30, kShoulder + 10}, {kCx + side * 44, kShoulder - 20}, {kCx + side * 20, kShoulder - 70}},
                shade(c, n == 3 ? 0.3f : -0.15f), 2);
        s.piece({{kCx + side * 36, 480}, {kCx + side * 70, 480}, {kCx + side * 72, 450}, {kCx + side * 38, 450}}, shade(c, -0.1f), 2);
        if (n == 4) {
            s.clipped(half, [&](const Sketch& d) {
                // Quilting lines that fall 6 units towards the outer side. They go past the coat's
                // edge, so they need the clip.
                for (float y = 620; y > hem; y -= 38) d.line({{kCx + side * 10, y}, {kCx + side * (kHipHalf + 30), y - 6}}, 3, shade(c, -0.3f));
            });
        } else {
            // The count follows from the length: 600, 550 and 500 with the hem at 420, and one
            // more at 450 for the longer coat 2.
            for (float y = 600; y > hem + 30; y -= 50) s.circle(kCx + side * 26, y, 5, shade(c, -0.4f));
        }
    }
    // The collar spans both fronts, so it is drawn once, after the loop has finished the two
    // halves.
    if (n == 2) s.piece({{kCx - 56, kShoulder + 4}, {kCx - 30, kShoulder + 28}, {kCx + 30, kShoulder + 28}, {kCx + 56, kShoulder + 4}, {kCx + 30, kShoulder + 14}, {kCx - 30, kShoulder + 14}}, shade(c, -0.1f), 2);
}

// ---- ties ----

void drawTie(Sketch& s, int n) {
    const float y = kShoulder - 16;
    switch (n) {
        case 1: s.bow(kCx, y, 24, rgb(0xe53935)); break;
        case 2:
            s.piece({{kCx - 10, y + 6}, {kCx + 10, y + 6}, {kCx + 7, y - 10}, {kCx - 7, y - 10}}, rgb(0x1e88e5), 2);
            {
                const Points blade = {{kCx - 7, y - 10}, {kCx + 7, y - 10}, {kCx + 18, y - 100}, {kCx, y - 118}, {kCx - 18, y - 100}};
                s.piece(blade, rgb(0x1e88e5), 2);
                s.clipped(blade, [y](const Sketch& d) {
                    // Five slanted stripes, t = 0.15 to 0.95. Each is 48 units wide and drops 16
                    // from left to right; the clip trims it to the tapering blade.
                    for (float t = 0.15f; t < 1.1f; t += 0.2f) d.line({{kCx - 24, y - 10 - 100 * t + 8}, {kCx + 24, y - 10 - 100 * t - 8}}, 4, rgb(0xfff176));
                });
            }
            break;
        case 3:
            s.bow(kCx, y, 26, rgb(0xf48fb1));
            for (float side : {-1.0f, 1.0f}) { s.circle(kCx + side * 16, y + 6, 3.5f, kWhite); s.circle(kCx + side * 20, y - 8, 3.5f, kWhite); }
            break;
        default:
            {
                const Points scarf = {{kCx - 34, y + 12}, {kCx + 34, y + 12}, {kCx, y - 60}};
                s.piece(scarf, rgb(0x43a047), 2.5f);
                s.clipped(scarf, [y](const Sketch& d) { d.pattern({kCx - 40, y - 60, kCx + 40, y + 12}, 14, 2.5f, kWhite); });
            }
            s.circle(kCx, y + 6, 8, shade(rgb(0x43a047), -0.2f));
            break;
    }
}

// ---- bags, held in the hand on the picture's right ----

void drawBag(Sketch& s, int n) {
    const float hx = wristX(1.0f), hy = kWristY - kArmWidth * 0.6f;
    const float cy = hy - 74;
    switch (n) {
        case 1:
            // The handle comes before the bag. Its top reaches 8 units above hy, into the hand,
            // and its lowest 12 units fall behind the bag's upper edge, so it looks attached. The
            // other bags use the same order.
            s.ring(hx, hy - 22, 26, 30, 6, rgb(0x8d1c1c));
            s.pieceShaded({{hx - 46, cy + 34}, {hx + 46, cy + 34}, {hx + 52, cy - 36}, {hx - 52, cy - 36}}, rgb(0xe53935));
            s.piece({{hx - 46, cy + 34}, {hx + 46, cy + 34}, {hx + 40, cy + 8}, {hx - 40, cy + 8}}, rgb(0xc62828), 2);
            s.circle(hx, cy + 10, 6, rgb(0xffd54f));
            break;
        case 2:
            s.ring(hx, hy - 20, 20, 26, 5, rgb(0xad1457));
            s.heart(hx, cy - 4, 92, rgb(0xad1457));
            // A smaller heart over a larger one leaves the rim, as heart() is given one colour
            // only.
            s.heart(hx, cy - 4, 84, rgb(0xf06292));
            s.circle(hx - 18, cy + 14, 6, withAlpha(kWhite, 0.7f));
            break;
        case 3:
            s.ring(hx, hy - 22, 24, 28, 5, rgb(0xf9a825));
            s.pieceShaded({{hx - 44, cy + 30}, {hx + 44, cy + 30}, {hx + 44, cy - 38}, {hx - 44, cy - 38}}, rgb(0xffee58));
            s.star(hx, cy - 4, 26, rgb(0xff7043));
            break;
        case 4:
            s.ring(hx, hy - 24, 28, 30, 6, rgb(0x8d6e63));
            {
                const Points basket = {{hx - 54, cy + 26}, {hx + 54, cy + 26}, {hx + 44, cy - 40}, {hx - 44, cy - 40}};
                s.pieceShaded(basket, rgb(0xd7a86e));
                s.clipped(basket, [hx, cy](const Sketch& d) {
                    for (float y = cy + 14; y > cy - 38; y -= 13) d.line({{hx - 60, y}, {hx + 60, y}}, 2.5f, rgb(0xa1887f));
                });
            }
            s.flower(hx + 26, cy + 28, 10, rgb(0xff8a80), rgb(0xfff176));
            break;
        default:
            s.ring(hx, hy - 16, 18, 22, 5, rgb(0x3949ab));
            s.ellipse(hx, cy - 4, 50, 40, shade(rgb(0x5c6bc0), -0.3f));
            s.ellipse(hx, cy - 4, 47, 37, rgb(0x5c6bc0));
            s.flower(hx, cy - 4, 14, rgb(0xfff59d), rgb(0xff80ab));
            break;
    }
}

// ---- socks on both legs ----

void drawSocks(Sketch& s, int n) {
    static const Color kColors[] = {kWhite, rgb(0xff7043), rgb(0xf8bbd0), rgb(0xc5e1a5)};
    const Color c = kColors[(n - 1 + 4) % 4];
    const float top = n == 3 ? 120 : 236;
    const float kneeHalf = kHipHalf * 0.24f + 3;
    for (float side : {-1.0f, 1.0f}) {
        const float knee = kneeX(side), ankle = ankleX(side);
        // Finds the leg's centre and half width at the sock's top by interpolating between knee
        // and ankle. For top = 236, t is 26 / 212 = 0.12 and the half width 18.1; for top = 120, t
        // is 0.67 and the half width 14.9.
        const float t = (kKnee - top) / (kKnee - kAnkleY);
        const float topX = knee + (ankle - knee) * t;
        const float topHalf = kneeHalf + (kHipHalf * 0.15f + 3 - kneeHalf) * t;
        // Goes down the inner side, along the sole and up the outer side. The foot reaches 24
        // units outwards but 10 inwards, so the toes point away from the other leg.
        const Points sock = {{topX - side * topHalf, top}, {ankle - side * (kHipHalf * 0.15f + 3), kAnkleY}, {ankle - side * 10, kFeet + 10},
                             {ankle + side * 24, kFeet + 8}, {ankle + side * 14, kAnkleY}, {topX + side * topHalf, top}};
        s.piece(sock, c, 2);
        s.clipped(sock, [&](const Sketch& d) {
            if (n == 2) {
                for (float y = top - 12; y > kFeet; y -= 26) d.line({{ankle - 40, y}, {ankle + 40, y}}, 9, rgb(0xfff176));
            }
            if (n == 3) d.heart(ankle + side * 2, kAnkleY + 30, 16, rgb(0xec407a));
            if (n == 4) d.pattern({ankle - 40, kFeet, ankle + 40, top}, 16, 3, rgb(0x7cb342));
            // A cuff at the top.
            d.line({{topX - 30, top - 5}, {topX + 30, top - 5}}, 10, shade(c, n == 1 ? -0.08f : -0.15f));
        });
    }
}

// ---- shoes ----

void drawShoe(Sketch& s, int n, float side) {
    const float x = ankleX(side) + side * kHipHalf * 0.09f;
    const float y = kFeet + 12;
    static const Color kColors[] = {rgb(0xec407a), kWhite, rgb(0x8d6e63), rgb(0xd32f2f), rgb(0xfdd835), rgb(0xab47bc), rgb(0x66bb6a)};
    const Color c = kColors[n % 7];
    switch (n) {
        case 2:   // ankle boots
        case 4:   // rain boots
            s.pieceShaded({{x - side * 14, y + 40}, {x + side * 12, y + 40}, {x + side * 14, y + 8}, {x + side * 28, y + 2},
                           {x + side * 28, y - 12}, {x - side * 18, y - 12}, {x - side * 18, y + 8}},
                          c);
            s.line({{x - side * 18, y - 10}, {x + side * 28, y - 10}}, 4, shade(c, -0.4f));
            if (n == 4) s.circle(x, y + 24, 4, kWhite);
            break;
        case 6:  // sandals
            s.ellipse(x + side * 4, y - 8, 26, 8, shade(c, -0.3f));
            s.line({{x - side * 14, y + 12}, {x + side * 20, y - 2}}, 6, c);
            s.line({{x - side * 16, y - 2}, {x + side * 6, y + 14}}, 6, c);
            s.flower(x + side * 6, y + 6, 5, rgb(0xfff176), rgb(0xff7043));
            break;
        // Pairs 0, 1, 3 and 5 share this low shoe and differ in what is added on top; pair 0 gets
        // just a highlight.
        default: {
            s.ellipse(x + side * 4, y, 26, 16, shade(c, -0.35f));
            s.ellipse(x + side * 4, y + 1, 23.5f, 14, c);
            if (n == 1) {
                s.ellipse(x + side * 4, y - 10, 26, 5, rgb(0x90caf9));
                // Three laces, each 7 units nearer the toe than the last; `side` mirrors both
                // their slant and their order.
                for (int i = 0; i < 3; ++i) s.line({{x - side * 6 + side * i * 7.0f, y + 12}, {x + side * i * 7.0f, y + 4}}, 2.5f, rgb(0x1e88e5));
            } else if (n == 3) {
                s.line({{x - side * 10, y + 12}, {x + side * 14, y + 12}}, 4, shade(c, -0.4f));
                s.circle(x + side * 12, y + 12, 3, rgb(0xffd54f));
            } else if (n == 5) {
                for (int i = 0; i < 5; ++i) s.circle(x - side * 10 + side * i * 8.0f, y + 4 + (i % 2) * 4.0f, 2.5f, kWhite);
                s.bow(x + side * 10, y + 10, 7, rgb(0xfff176));
            } else {
                s.ellipse(x + side * 8, y + 6, 9, 4, withAlpha(kWhite, 0.5f));
            }
            break;
        }
    }
}

// One box per category, shared by all its items, so they are fitted at the same scale. Values are
// left, bottom, right, top in figure units and may leave the 0 to 300 picture: the widest dress
// hem spans -35 to 335, hence -80 to 380. Names must match exactly; an unknown one gets the whole
// figure.
Box iconArea(const std::string& category) {
    if (category == "hair") return {0, 540, 300, 905};
    if (category == "top") return {20, 420, 280, 675};
    if (category == "bottom") return {60, 100, 245, 575};
    if (category == "dress") return {-80, 65, 380, 680};
    if (category == "coat") return {10, 380, 290, 692};
    if (category == "tie") return {100, 520, 200, 670};
    if (category == "bag") return {180, 290, 300, 470};
    if (category == "socks") return {84, 8, 220, 242};
    if (category == "shoes") return {82, 0, 222, 66};
    return {0, 0, 300, 900};
}

}  // namespace assetgen::dress
