// The bag-design table's six bag shapes. Each shape is a list of paintable regions drawn in order (later
// regions cover earlier ones) and is written three times at one size: the region map (3.png, each region
// one flat key colour far from the others), the base (2.png, the regions in pale undyed tones) and the
// overlay (1.png: outlines traced from the region map, shading, and the fittings a child cannot paint:
// rivets, chains, clasps, zips, the cat's face). The strip icon shows the bag dyed in its sample colours.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DesignArt.h"
#include "Families.h"

namespace assetgen {
namespace {

using design::fillInside;

constexpr float kPi = 3.14159265358979f;

// Region keys: every pair differs by 255 in some channel, far beyond the canvas's tolerance of 110.
constexpr std::array<Color, 4> kKeys = {rgb(0xff0000), rgb(0x00ff00), rgb(0x0000ff), rgb(0xffff00)};
// Used for the traced borders, with the alpha worked out pixel by pixel in tracedOutlines.
const Color kInk = rgb(0x5d3a2e);
const Color kGold = rgb(0xf2b632);
const Color kGoldDark = rgb(0xb07a12);

// A region's place in its shape's list matters twice: it sets what covers what, and it picks the
// key colour and base tone by index. The area may hold several contours, which then share one key
// and one sample, as the cat's two ears do.
struct Region {
    Path area;
    Color sample;  // the colour of the strip icon
};

struct BagShape {
    int width = 0;
    int height = 0;
    // Keep this to four entries at most. Keys repeat after the fourth, so a fifth region would
    // come out in the first one's colour, and classes() could not tell the two apart.
    std::vector<Region> regions;
    /// The fittings, drawn last on the overlay.
    std::function<void(Canvas&)> fittings;
};

// ---- picture helpers ----

Path arcBand(float x0, float x1, float baseY, float peakY, float width) {
    std::vector<Point> points;
    const int n = 40;
    const float cx = (x0 + x1) / 2;
    const float rx = (x1 - x0) / 2;
    for (int i = 0; i <= n; ++i) {
        // The angle runs from pi to 2 pi, where the sine is zero or negative. As y grows
        // downwards, the arc rises from baseY to peakY. For the tote's handle (112, 333, 160, 30)
        // the middle step, i = 20, has a sine of -1 and lands at x 222.5, y 160 - 130 = 30.
        const float a = kPi + kPi * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({cx + std::cos(a) * rx, baseY + std::sin(a) * (baseY - peakY)});
    }
    return shapes::polyline(points, width);
}

// A polygon with its corners rounded by `r` (quadratic curves through each corner).
Contour roundedPolygon(const std::vector<Point>& corners, float r) {
    Contour out;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at the
        // first corner, whose predecessor is the last one.
        const Point prev = corners[(i + n - 1) % n];
        const Point at = corners[i];
        const Point next = corners[(i + 1) % n];
        auto towards = [&](Point to) {
            const float dx = to.x - at.x;
            const float dy = to.y - at.y;
            const float len = std::sqrt(dx * dx + dy * dy);
            // The cut stops at half the edge, so the curves of two neighbouring corners can meet
            // but not cross, however large r is. Two corners at the same spot give length 0, and k
            // = 0 then avoids the division.
            const float k = len > 0 ? std::min(r, len / 2) / len : 0.0f;
            return Point{at.x + dx * k, at.y + dy * k};
        };
        const Point a = towards(prev);
        const Point b = towards(next);
        // Nine points per corner: s = 0 gives the cut on the incoming edge, s = 8 the cut on the
        // outgoing one, and the corner itself is the curve's control point. The straight edges
        // need no points of their own, since the last point of one corner joins the first of the
        // next.
        for (int s = 0; s <= 8; ++s) {
            const float t = static_cast<float>(s) / 8.0f;
            const float u = 1 - t;
            out.push_back({u * u * a.x + 2 * u * t * at.x + t * t * b.x, u * u * a.y + 2 * u * t * at.y + t * t * b.y});
        }
    }
    return shapes::positive(out);
}

// A heart filling the box (x, y, w, h).
Contour heart(float x, float y, float w, float h) {
    std::vector<Point> raw;
    // The curve's extents are measured first, so that the scaling below can make it touch all four
    // sides of the box.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 160; ++i) {
        const float t = 2 * kPi * static_cast<float>(i) / 160.0f;
        const float px = 16 * std::pow(std::sin(t), 3.0f);
        // Negated because the formula has y pointing up while the canvas has it pointing down;
        // without the sign the heart would stand on its head.
        const float py = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        raw.push_back({px, py});
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    Contour out;
    // Width and height are scaled separately, so the heart stretches to the box. For heart(10,
    // 190, 347, 285) the leftmost point goes to x 10, the rightmost to 357, the top to y 190 and
    // the tip to 475.
    for (const Point& p : raw) out.push_back({x + (p.x - minX) / (maxX - minX) * w, y + (p.y - minY) / (maxY - minY) * h});
    return shapes::positive(out);
}

// A dashed line of stitches along `points`.
void stitches(Canvas& c, const std::vector<Point>& points, bool closed, Color color) {
    const size_t n = points.size();
    // Distance into the current segment at which the next dash starts. It carries the rhythm over
    // the joints; without it the many tiny segments of a rounded corner would each begin a dash
    // and merge into a solid line.
    float carry = 0.0f;
    // A closed line has one more segment, from the last point back to the first. The 1 is added on
    // the left rather than taken from n, so an empty list does not wrap around.
    for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % n];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        // Dashes are 7 long and start every 14. A segment of length 0 skips the loop, as d is not
        // below len, so the divisions by len are not reached.
        for (float d = carry; d < len; d += 14.0f) {
            const float t0 = d / len;
            // A dash that would run past the segment's end is cut there and is not continued on
            // the next segment.
            const float t1 = std::min(1.0f, (d + 7.0f) / len);
            c.line({a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0}, {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1}, 2.5f,
                   color);
        }
        // With carry 0 and length 20, dashes start at 0 and 14 and the next is due at 28, which is
        // 8 into the following segment: 0 + 14 - 6 = 8. The outer fmod brings the result back
        // below 14.
        carry = std::fmod(carry + 14.0f - std::fmod(len, 14.0f), 14.0f);
    }
}

void rivet(Canvas& c, float x, float y, float r) {
    // The highlight sits up and to the left of the centre, agreeing with the light direction used
    // for the shading in overlay().
    c.fillCircle(x, y, r, Paint::radial({x - r * 0.3f, y - r * 0.3f}, r, rgb(0xfff1b8), kGold));
    c.strokeCircle(x, y, r, 2, kGoldDark);
}

// A chain of oval gold links along `points`.
void chain(Canvas& c, const std::vector<Point>& points) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Point a = points[i];
        const Point b = points[i + 1];
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        const float angle = std::atan2(b.y - a.y, b.x - a.x);
        // The spacing starts again at every point, unlike in stitches(), so the distance between
        // the points affects how close the links lie. The last point gets no link of its own;
        // heartPurse puts a rivet there.
        for (float d = 0; d < len; d += 16.0f) {
            const float t = d / len;
            const float cx = a.x + (b.x - a.x) * t;
            const float cy = a.y + (b.y - a.y) * t;
            const Contour link = shapes::rotated(shapes::ellipse(cx, cy, 10, 5.5f), cx, cy, angle);
            // The wider dark stroke has to come first: the narrower gold one on top leaves it
            // showing as a rim.
            design::outline(c, link, 3.5f, kGoldDark);
            design::outline(c, link, 2.0f, kGold);
        }
    }
}

// The same half ellipse as arcBand, but as bare points for chain() to follow. It returns n + 1
// points including both ends; n is a divisor, so it must be at least 1.
std::vector<Point> arcPoints(float x0, float x1, float baseY, float peakY, int n) {
    std::vector<Point> points;
    const float cx = (x0 + x1) / 2;
    const float rx = (x1 - x0) / 2;
    for (int i = 0; i <= n; ++i) {
        const float a = kPi + kPi * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({cx + std::cos(a) * rx, baseY + std::sin(a) * (baseY - peakY)});
    }
    return points;
}

// ---- the six shapes; sizes: the body's rectangle plus room for the handle above it ----

BagShape tote() {
    BagShape s{445, 493, {}, {}};
    const Contour body = roundedPolygon({{34, 150}, {411, 150}, {435, 483}, {10, 483}}, 26);
    // The handle comes first and its feet reach y 160, below the body's top edge at 150, so the
    // body drawn next hides its ends.
    s.regions.push_back({arcBand(112, 333, 160, 30, 26), rgb(0xff8a65)});
    s.regions.push_back({{body}, rgb(0xf06292)});
    // The lower corners follow the body's slanting sides. The right side moves from x 411 to 435
    // between y 150 and 483, so at y 196 it is at 411 + 24 * 46 / 333, about 414.
    s.regions.push_back({{roundedPolygon({{34, 150}, {411, 150}, {414, 196}, {31, 196}}, 10)}, rgb(0xffd54f)});
    s.regions.push_back({{shapes::roundRect(127, 290, 191, 150, 26)}, rgb(0x4fc3f7)});
    s.fittings = [](Canvas& c) {
        stitches(c, {{40, 207}, {405, 207}}, false, withAlpha(kWhite, 0.85f));
        // The pocket region inset by 10 on every side. Fittings repeat the regions' coordinates by
        // hand, so moving a region means moving its fittings too.
        const Contour pocket = shapes::roundRect(137, 300, 171, 130, 20);
        stitches(c, std::vector<Point>(pocket.begin(), pocket.end()), true, withAlpha(kWhite, 0.85f));
        design::bow(c, 222, 292, 70, rgb(0xff4081));
        for (float x : {112.0f, 333.0f}) rivet(c, x, 168, 11);
    };
    return s;
}

BagShape heartPurse() {
    BagShape s{367, 485, {}, {}};
    const Contour outer = heart(10, 190, 347, 285);
    s.regions.push_back({{outer}, rgb(0xe53935)});
    s.regions.push_back({{heart(102, 268, 163, 135)}, rgb(0xf8bbd0)});
    s.regions.push_back({{shapes::roundRect(136, 190, 95, 40, 18)}, rgb(0xffee58)});
    s.fittings = [](Canvas& c) {
        // The purse's strap is a fitting and not a region, so it cannot be painted and takes no
        // shading. The rivets that follow share the arc's two end points and cover the chain's
        // ends.
        chain(c, arcPoints(70, 297, 226, 28, 30));
        rivet(c, 70, 226, 10);
        rivet(c, 297, 226, 10);
        // The inner heart region drawn in by 12 at the sides and 11 at top and bottom, so the
        // stitches run inside its edge.
        const Contour inner = heart(114, 279, 139, 113);
        stitches(c, std::vector<Point>(inner.begin(), inner.end()), true, withAlpha(kWhite, 0.9f));
        c.fillEllipse(88, 262, 26, 14, withAlpha(kWhite, 0.55f));
        // The kiss-lock's two beads.
        for (float x : {166.0f, 201.0f}) rivet(c, x, 188, 12);
    };
    return s;
}

BagShape clutch() {
    BagShape s{406, 438, {}, {}};
    s.regions.push_back({arcBand(120, 286, 190, 40, 22), rgb(0x8d6e63)});
    s.regions.push_back({{shapes::roundRect(10, 182, 386, 246, 24)}, rgb(0x7e57c2)});
    s.regions.push_back({{roundedPolygon({{14, 186}, {392, 186}, {203, 336}}, 24)}, rgb(0xb39ddb)});
    s.fittings = [](Canvas& c) {
        stitches(c, {{30, 196}, {203, 322}, {376, 196}}, false, withAlpha(kWhite, 0.85f));
        c.fillCircle(203, 322, 22, Paint::radial({196, 315}, 22, rgb(0xfff1b8), kGold));
        c.strokeCircle(203, 322, 22, 3, kGoldDark);
        c.fill(heart(191, 312, 24, 20), rgb(0xff4081));
        for (float x : {120.0f, 286.0f}) rivet(c, x, 190, 10);
    };
    return s;
}

BagShape backpack() {
    BagShape s{328, 494, {}, {}};
    s.regions.push_back({arcBand(122, 206, 118, 36, 18), rgb(0x5d4037)});
    s.regions.push_back({{shapes::roundRect(10, 110, 308, 374, 76)}, rgb(0x43a047)});
    s.regions.push_back({{roundedPolygon({{40, 120}, {288, 120}, {300, 250}, {28, 250}}, 60)}, rgb(0xffb300)});
    s.regions.push_back({{shapes::roundRect(58, 308, 212, 150, 34)}, rgb(0x29b6f6)});
    s.fittings = [](Canvas& c) {
        // The pocket's zip with its pull, and the flap's two buckles.
        c.line({72, 330}, {256, 330}, 5, rgb(0x6d4c41));
        // The teeth stand across the zip line drawn before them, 4 above and 4 below y 330.
        for (float x = 76; x < 254; x += 8) c.line({x, 326}, {x, 334}, 2, rgb(0xbcaaa4));
        c.fillRoundRect(236, 330, 14, 30, 6, kGold);
        c.strokeRoundRect(236, 330, 14, 30, 6, 2, kGoldDark);
        // x is the middle of a buckle 32 wide. Its height, 236 to 262, straddles the flap's lower
        // edge at y 250, so it seems to hold the flap to the body.
        for (float x : {90.0f, 238.0f}) {
            c.fillRoundRect(x - 16, 236, 32, 26, 6, kGold);
            c.strokeRoundRect(x - 16, 236, 32, 26, 6, 3, kGoldDark);
            c.fillRoundRect(x - 8, 243, 16, 12, 3, rgb(0x8d6e63));
        }
        c.fill(shapes::star(164, 390, 26, 11, 5), withAlpha(kWhite, 0.9f));
    };
    return s;
}

BagShape catBag() {
    BagShape s{385, 502, {}, {}};
    s.regions.push_back({arcBand(82, 303, 250, 26, 22), rgb(0xff7043)});
    // Both ears form one region, mirrored about x 192.5 (40 and 345 add up to the width of 385).
    // The head is drawn after them and covers their lower parts.
    s.regions.push_back({{roundedPolygon({{40, 300}, {74, 168}, {168, 224}}, 14),
                          roundedPolygon({{345, 300}, {311, 168}, {217, 224}}, 14)},
                         rgb(0xffab91)});
    s.regions.push_back({{shapes::ellipse(192.5f, 346, 182, 146)}, rgb(0xffcc80)});
    s.fittings = [](Canvas& c) {
        c.fill(roundedPolygon({{70, 250}, {86, 198}, {130, 226}}, 8), withAlpha(rgb(0xf48fb1), 0.9f));
        c.fill(roundedPolygon({{315, 250}, {299, 198}, {255, 226}}, 8), withAlpha(rgb(0xf48fb1), 0.9f));
        for (float x : {130.0f, 255.0f}) {
            c.fillEllipse(x, 330, 20, 26, rgb(0x3e2723));
            c.fillCircle(x + 6, 320, 7, kWhite);
        }
        c.fill(shapes::positive({{180, 368}, {205, 368}, {192.5f, 382}}), rgb(0xec407a));
        c.polyline({{166, 392}, {180, 402}, {192.5f, 390}, {205, 402}, {219, 392}}, 4, rgb(0x3e2723));
        for (float side : {-1.0f, 1.0f}) {
            for (int k = 0; k < 3; ++k) {
                // The whiskers fan out from the cheeks: they start at y 372, 386 and 400 and end
                // at 360, 386 and 412, so the upper one rises, the middle one is level and the
                // lower one falls.
                const float y = 372 + k * 14.0f;
                c.line({192.5f + side * 60, y}, {192.5f + side * 122, y - 12 + k * 12.0f}, 3, rgb(0x5d4037));
            }
            c.fillEllipse(192.5f + side * 100, 372, 22, 13, withAlpha(rgb(0xff80ab), 0.6f));
        }
        for (float x : {82.0f, 303.0f}) rivet(c, x, 250, 11);
    };
    return s;
}

BagShape bucket() {
    BagShape s{331, 538, {}, {}};
    s.regions.push_back({arcBand(58, 273, 110, 22, 20), rgb(0x26a69a)});
    s.regions.push_back({{roundedPolygon({{22, 96}, {309, 96}, {321, 528}, {10, 528}}, 40)}, rgb(0x80cbc4)});
    s.regions.push_back({{roundedPolygon({{22, 96}, {309, 96}, {311, 170}, {20, 170}}, 14)}, rgb(0xfff176)});
    s.regions.push_back({{roundedPolygon({{12, 452}, {319, 452}, {321, 528}, {10, 528}}, 36)}, rgb(0x00897b)});
    s.fittings = [](Canvas& c) {
        // The drawstring through the cuff, its knot and two tassels.
        c.polyline({{30, 150}, {120, 158}, {165.5f, 160}, {211, 158}, {301, 150}}, 5, rgb(0xfafafa));
        // The beads sink towards the middle along with the sagging cord, by 0.03 of their distance
        // from the nearer end: at x 40 the centre is at 152.3, at x 136 it is at 152 + 106 * 0.03
        // = 155.18.
        for (float x = 40; x < 300; x += 32) c.fillCircle(x, 152 + (x > 165 ? (300 - x) : (x - 30)) * 0.03f, 6, rgb(0x455a64));
        for (float side : {-1.0f, 1.0f}) {
            const float x = 165.5f + side * 22;
            c.line({165.5f, 162}, {x, 222}, 4, rgb(0xfafafa));
            c.fill(roundedPolygon({{x - 10, 222}, {x + 10, 222}, {x + 14, 262}, {x - 14, 262}}, 4), rgb(0xff4081));
        }
        // Drawn after the tassels' cords, so the knot covers the point where both begin.
        c.fillCircle(165.5f, 162, 9, rgb(0xfafafa));
        stitches(c, {{20, 462}, {311, 462}}, false, withAlpha(kWhite, 0.85f));
        for (float x : {58.0f, 273.0f}) rivet(c, x, 112, 10);
    };
    return s;
}

// Numbers count from 1, as in the output folders. The bucket is number 6 and also the answer to
// any number outside 1 to 5.
BagShape shapeOf(int n) {
    switch (n) {
        case 1: return tote();
        case 2: return heartPurse();
        case 3: return clutch();
        case 4: return backpack();
        case 5: return catBag();
        default: return bucket();
    }
}

// ---- the three layers ----

Canvas regionMap(const BagShape& s) {
    Canvas c(s.width, s.height);
    // Fill order is what makes later regions hide earlier ones, so the map holds just the visible
    // part of each. Everything derived from the map inherits that.
    for (size_t i = 0; i < s.regions.size(); ++i) c.fill(s.regions[i].area, kKeys[i % kKeys.size()]);
    return c;
}

/// The region of each pixel of the map: 0 none, 1 + key index otherwise.
std::vector<int> classes(const Canvas& map) {
    std::vector<int> out(static_cast<size_t>(map.width() * map.height()), 0);
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            const Color p = map.pixel(x, y);
            // Less than half covered counts as outside, which puts the border of the silhouette at
            // half coverage.
            if (p.a < 0.5f) continue;
            int best = 0;
            float bestDistance = 1e9f;
            for (size_t k = 0; k < kKeys.size(); ++k) {
                // Edges can hold blends of two keys, so the nearest key is taken rather than an
                // exact match. A pixel with 0.4 of full red and 0.6 of full green is 1.2 from red,
                // 0.8 from green and 1.0 from yellow, hence class 2. On a tie the earlier key
                // wins.
                const float d = std::fabs(p.r - kKeys[k].r) + std::fabs(p.g - kKeys[k].g) + std::fabs(p.b - kKeys[k].b);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = static_cast<int>(k) + 1;
                }
            }
            out[static_cast<size_t>(y * map.width() + x)] = best;
        }
    }
    return out;
}

/// The map's regions in the colours `colourOf` (1-based region) gives, with the map's own coverage.
Canvas recoloured(const Canvas& map, const std::function<Color(int)>& colourOf) {
    const std::vector<int> cls = classes(map);
    Canvas c(map.width(), map.height());
    for (int y = 0; y < map.height(); ++y) {
        for (int x = 0; x < map.width(); ++x) {
            const Color p = map.pixel(x, y);
            if (p.a <= 0.0f) continue;
            int region = cls[static_cast<size_t>(y * map.width() + x)];
            if (region == 0) {
                // An edge pixel: take the nearest key all the same, so the silhouette stays smooth.
                float best = 1e9f;
                for (size_t k = 0; k < kKeys.size(); ++k) {
                    const float d = std::fabs(p.r - kKeys[k].r) + std::fabs(p.g - kKeys[k].g) + std::fabs(p.b - kKeys[k].b);
                    if (d < best) {
                        best = d;
                        region = static_cast<int>(k) + 1;
                    }
                }
            }
            // Every pixel is written at most once, with the map's alpha, so the layers line up at
            // the silhouette. By now region is at least 1, so colourOf is not asked about 0.
            c.fillRect(static_cast<float>(x), static_cast<float>(y), 1, 1, withAlpha(colourOf(region), p.a));
        }
    }
    return c;
}

/// Ink wherever a pixel's neighbourhood holds another region (or nothing): the visible borders only.
void tracedOutlines(Canvas& c, const Canvas& map) {
    const std::vector<int> cls = classes(map);
    const int w = map.width();
    const int h = map.height();
    constexpr int kReach = 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int own = cls[static_cast<size_t>(y * w + x)];
            // Ink goes on region pixels and not on the empty ones around them. The silhouette's
            // line therefore lies inside the bag, while a border between two regions is inked from
            // both sides.
            if (own == 0) continue;
            int other = 0;
            int seen = 0;
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    // Drops just the four corners of the 5 by 5 square (4 + 4 = 8 is over 5),
                    // leaving a roundish patch of 21 pixels.
                    if (dx * dx + dy * dy > kReach * kReach + 1) continue;
                    ++seen;
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // Beyond the canvas counts as empty, so a region touching the edge of the
                    // picture still gets its outline.
                    const int there = nx < 0 || ny < 0 || nx >= w || ny >= h ? 0 : cls[static_cast<size_t>(ny * w + nx)];
                    if (there != own) ++other;
                }
            }
            if (other == 0) continue;
            // Beside a straight border 8 of the 21 pixels differ, giving 2.5 * 8 / 21, about 0.95.
            // One pixel further in 3 differ, about 0.36, and the next has none, so the line fades
            // inwards over two pixels.
            const float alpha = std::min(1.0f, 2.5f * static_cast<float>(other) / static_cast<float>(seen));
            c.fillRect(static_cast<float>(x), static_cast<float>(y), 1, 1, withAlpha(kInk, alpha));
        }
    }
}

// The map must come from regionMap() of the same shape, as both share one coordinate system.
// Shading goes down first, then ink, then fittings; in another order the gradients would tint the
// ink and the metal, or the ink would cut across the fittings.
Canvas overlay(const BagShape& s, const Canvas& map) {
    Canvas c(s.width, s.height);
    // Light from the top left: a soft highlight there, shade towards the bottom right.
    Path all;
    for (const Region& r : s.regions) all.insert(all.end(), r.area.begin(), r.area.end());
    const float w = static_cast<float>(s.width);
    const float h = static_cast<float>(s.height);
    fillInside(c, all, Paint::linear({w * 0.25f, h * 0.3f}, withAlpha(kWhite, 0.28f), {w * 0.6f, h * 0.6f}, withAlpha(kWhite, 0.0f)));
    fillInside(c, all, Paint::linear({w * 0.55f, h * 0.55f}, withAlpha(kBlack, 0.0f), {w, h}, withAlpha(kBlack, 0.22f)));
    tracedOutlines(c, map);
    // A shape may leave fittings unset; calling an empty std::function would throw.
    if (s.fittings) s.fittings(c);
    return c;
}

Color baseTone(int region) {
    static const Color tones[] = {rgb(0xfbf7f2), rgb(0xf4efe8), rgb(0xfdfbf8), rgb(0xefe9e2)};
    // Region 1 gives tone 0 and region 4 tone 3, then they repeat. The added 4 keeps the index
    // from going negative for region 0, which would give tone 3.
    return tones[(region - 1 + 4) % 4];
}

Canvas dyed(const BagShape& s, const Canvas& map) {
    Canvas c = recoloured(map, [&s](int region) {
        // Classes come from the nearest of four keys, whereas some shapes have three regions, so
        // the number is checked before it indexes the list; a number with no region turns white.
        return region >= 1 && static_cast<size_t>(region) <= s.regions.size() ? s.regions[region - 1].sample : kWhite;
    });
    c.draw(overlay(s, map), 0, 0);
    return c;
}

}  // namespace

void addBagArt(Manifest& m, const ArtContext&) {
    for (int n = 1; n <= 6; ++n) {
        const std::string folder = "content/bag2/" + std::to_string(n) + "/";
        // Each recipe copies n and builds the shape again from it, so none of them depends on the
        // loop variable or on another picture having been made first. The same n gives the same
        // geometry, which keeps the three layers in register.
        m.addPicture(folder + "3.png", [n] { return regionMap(shapeOf(n)); });
        m.addPicture(folder + "2.png", [n] { return recoloured(regionMap(shapeOf(n)), baseTone); });
        m.addPicture(folder + "1.png", [n] {
            const BagShape s = shapeOf(n);
            return overlay(s, regionMap(s));
        });
        m.addPicture("content/bag_icon/" + std::to_string(n) + ".png", [n] {
            const BagShape s = shapeOf(n);
            return design::fitted(dyed(s, regionMap(s)), 260, 22);
        });
    }
}

}  // namespace assetgen
