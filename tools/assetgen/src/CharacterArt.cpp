// Atlas pages of the animated characters: one page per character, its body parts in the boxes that
// data/character-atlas.txt gives, so the skeleton files can cut the parts out and pose them.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "ArtKit.h"
#include "CharacterAtlas.h"
#include "CharacterFigure.h"
#include "Families.h"

namespace assetgen {
namespace {

// The style sets the shape behind the head, and Short also selects a different fringe in drawHead.
enum class HairStyle { Long, Bun, Ponytail, Bob, Short };
// Read by three parts: the body, the sleeves in drawArm and the legs in drawLeg. A new outfit has
// to be handled in each of them.
enum class Outfit { TopSkirt, Gown, ShirtTrousers };
// Chooses what drawProp draws; Card and Camera also add a detail to the body.
enum class Prop { Wand, Scissors, Handbag, Hanger, Card, Camera };

// lookNamed fills the members up to prop by position, so reordering the colours would silently
// swap them. The flags keep their defaults unless set afterwards. The accent is shared by belt,
// tape, cap, bow, handbag and hearts, so changing it recolours several things at once.
struct Look {
    Color skin, hair, eyes, top, bottom, shoes, accent;
    HairStyle hairStyle;
    Outfit outfit;
    Prop prop;
    bool lashes = true;
    bool glasses = false;
    bool tiara = false;
    bool cap = false;
    bool tape = false;
    bool bow = false;
};

// Maps the atlas page's look to a figure's colours and features. A name that matches none of the
// tests is not an error: it falls through to the last look, with long pink hair, gown, wand and
// tiara.
Look lookNamed(const std::string& name) {
    const Color skin = rgb(0xffd9c2);
    if (name == "tailor") {
        Look l{skin, rgb(0x7b4a2e), rgb(0x4e7d3a), rgb(0xb39ddb), rgb(0x5e35b1), rgb(0x4a148c), rgb(0xffd54f),
               HairStyle::Bun, Outfit::TopSkirt, Prop::Scissors};
        l.glasses = true;
        l.tape = true;
        return l;
    }
    if (name == "bag") {
        Look l{skin, rgb(0xf2c94c), rgb(0x3d7fc1), rgb(0xf48fb1), rgb(0xfafafa), rgb(0xe91e63), rgb(0xe91e63),
               HairStyle::Ponytail, Outfit::TopSkirt, Prop::Handbag};
        l.bow = true;
        return l;
    }
    if (name == "dress") {
        return Look{rgb(0xf5c6a5), rgb(0x2b2b3a), rgb(0x6d4c41), rgb(0xe53935), rgb(0xc62828), rgb(0x212121),
                    rgb(0xffd54f), HairStyle::Long, Outfit::Gown, Prop::Hanger};
    }
    if (name == "card") {
        return Look{skin, rgb(0xd84315), rgb(0x2e7d32), rgb(0x66bb6a), rgb(0x3f51b5), rgb(0xffffff), rgb(0xff4081),
                    HairStyle::Bob, Outfit::ShirtTrousers, Prop::Card};
    }
    if (name == "photo") {
        Look l{rgb(0xe8b48f), rgb(0x5d4037), rgb(0x3e2723), rgb(0x42a5f5), rgb(0x37474f), rgb(0x795548),
               rgb(0xff7043), HairStyle::Short, Outfit::ShirtTrousers, Prop::Camera};
        l.lashes = false;
        l.cap = true;
        return l;
    }
    Look l{skin, rgb(0xf6a5c0), rgb(0x8e44ad), rgb(0xff80ab), rgb(0xff4f9a), rgb(0xd81b60), rgb(0xffd54f),
           HairStyle::Long, Outfit::Gown, Prop::Wand};
    l.tiara = true;
    return l;
}

// Maps a part's own design units (its box at scale 1, y down) onto its small canvas.
struct Frame {
    // Pixels per design unit: at 2, the point (70, 18) lands on pixel (140, 36). Widths and radii
    // need d() as well, or lines would stay thin on larger pages.
    float s;
    float d(float v) const { return v * s; }
    Point p(float u, float v) const { return {u * s, v * s}; }
    Contour poly(std::initializer_list<Point> points) const {
        Contour c;
        for (const Point& q : points) c.push_back(p(q.x, q.y));
        return shapes::positive(c);
    }
    // Scales points for an open stroke; unlike poly, it does not pass them through
    // shapes::positive.
    std::vector<Point> line(std::initializer_list<Point> points) const {
        std::vector<Point> out;
        for (const Point& q : points) out.push_back(p(q.x, q.y));
        return out;
    }
    void rrect(Canvas& c, float x, float y, float w, float h, float r, const Paint& paint) const {
        c.fillRoundRect(d(x), d(y), d(w), d(h), d(r), paint);
    }
    void ellipse(Canvas& c, float x, float y, float rx, float ry, const Paint& paint) const {
        c.fillEllipse(d(x), d(y), d(rx), d(ry), paint);
    }
};

void drawShadow(Canvas& c, const Frame& f) { f.ellipse(c, 70, 18, 66, 14, withAlpha(kBlack, 0.25f)); }

// Draws the hair that lies behind the head, in its own part so that the head can cover it. The
// middle is at x = 100 here but at 80 in drawHead, since each part has its own coordinates.
void drawHairBack(Canvas& c, const Frame& f, const Look& l) {
    const Color h = l.hair;
    switch (l.hairStyle) {
        case HairStyle::Long:
            f.ellipse(c, 100, 100, 95, 92, h);
            f.rrect(c, 8, 95, 184, 140, 50, h);
            // Three strands of slightly different tone, bent 6 units to the right halfway down,
            // break up the flat area.
            for (float x : {50.0f, 100.0f, 150.0f}) {
                c.polyline(f.line({{x, 150}, {x + 6, 190}, {x, 228}}), f.d(3), shade(h, -0.18f));
            }
            break;
        case HairStyle::Bun:
            f.ellipse(c, 100, 105, 86, 84, h);
            f.ellipse(c, 100, 28, 32, 28, h);
            f.ellipse(c, 92, 20, 10, 7, shade(h, 0.2f));
            break;
        case HairStyle::Ponytail:
            f.ellipse(c, 100, 105, 86, 84, h);
            // The tail turns about its own centre (168, 150), so changing the angle does not shift
            // it.
            c.fill(shapes::rotated(shapes::ellipse(f.d(168), f.d(150), f.d(26), f.d(72)), f.d(168), f.d(150), -0.25f), h);
            break;
        case HairStyle::Bob:
            f.ellipse(c, 100, 105, 94, 95, h);
            f.rrect(c, 8, 100, 184, 95, 40, h);
            break;
        case HairStyle::Short:
            f.ellipse(c, 100, 108, 84, 80, h);
            break;
    }
}

// Paints from back to front: ears, face, fringe, eyes, mouth and cheeks, then the accessories.
// Moving an accessory up would let hair or eyes cover it.
void drawHead(Canvas& c, const Frame& f, const Look& l) {
    const Color skin = l.skin;
    // The ears are centred on x = 16 and 144, exactly the face's left and right limits, so the
    // face drawn next hides their inner halves.
    f.ellipse(c, 16, 102, 12, 16, shade(skin, -0.08f));
    f.ellipse(c, 144, 102, 12, 16, shade(skin, -0.08f));
    // The gradient's centre is up and to the left of the face's centre at (80, 98), which puts the
    // light on that side.
    c.fillEllipse(f.d(80), f.d(98), f.d(64), f.d(68), Paint::radial(f.p(66, 78), f.d(90), shade(skin, 0.25f), skin));

    // Fringe over the forehead.
    if (l.hairStyle == HairStyle::Short) {
        c.fill(f.poly({{16, 92}, {20, 50}, {50, 26}, {90, 22}, {130, 34}, {146, 70}, {144, 92}, {128, 64}, {96, 58},
                       {60, 64}, {34, 72}}),
               l.hair);
    } else {
        // The lower edge zigzags: locks hang to y = 74 at x = 60 and 100, with gaps up to 58 and
        // 62 between and beside them.
        c.fill(f.poly({{12, 100}, {16, 56}, {44, 26}, {80, 18}, {116, 26}, {144, 56}, {148, 100}, {138, 80}, {120, 62},
                       {100, 74}, {80, 58}, {60, 74}, {40, 62}, {22, 84}}),
               l.hair);
    }
    c.polyline(f.line({{40, 40}, {70, 28}}), f.d(4), withAlpha(kWhite, 0.35f));

    // The eyes sit 24 units either side of the face's middle at 80. White, iris, pupil and the two
    // glints are stacked in that order. The iris is shifted 1 to the right in both eyes, so they
    // look the same way.
    for (float ex : {56.0f, 104.0f}) {
        f.ellipse(c, ex, 104, 13, 15, kWhite);
        f.ellipse(c, ex + 1, 106, 10, 11, l.eyes);
        f.ellipse(c, ex + 1, 107, 5, 5.5f, rgb(0x1a1a1a));
        f.ellipse(c, ex - 3, 101, 3.5f, 3.5f, kWhite);
        f.ellipse(c, ex + 5, 111, 1.8f, 1.8f, kWhite);
        if (l.lashes) {
            // Points away from the nose, so the extra lash goes to the outer corner of either eye.
            const float side = ex < 80 ? -1.0f : 1.0f;
            c.polyline(f.line({{ex - 14, 101}, {ex - 7, 91}, {ex + 6, 90}, {ex + 14, 98}}), f.d(3.2f), rgb(0x2b1b17));
            // The lid line above is not symmetric: it ends at y = 101 on the left and 98 on the
            // right. The added 3 makes up for that, starting the lash at 99 on the left eye and 96
            // on the right, 2 above the lid's end in both cases.
            c.polyline(f.line({{ex + side * 13, 96 + (side < 0 ? 3.0f : 0.0f)}, {ex + side * 19, 91}}), f.d(2.5f),
                       rgb(0x2b1b17));
        }
        c.polyline(f.line({{ex - 13, 81}, {ex, 75}, {ex + 13, 81}}), f.d(4), shade(l.hair, -0.25f));
    }
    f.ellipse(c, 80, 121, 4, 3, shade(skin, -0.2f));
    c.fill(f.poly({{67, 132}, {93, 132}, {90, 140}, {80, 145}, {70, 140}}), rgb(0xd84a5e));
    c.fill(f.poly({{72, 140}, {88, 140}, {80, 144}}), rgb(0xff8a9a));
    f.ellipse(c, 38, 126, 12, 7, withAlpha(rgb(0xff7b9c), 0.45f));
    f.ellipse(c, 122, 126, 12, 7, withAlpha(rgb(0xff7b9c), 0.45f));

    if (l.glasses) {
        // Radius 19 about the eyes gives lenses from 37 to 75 and from 85 to 123; the bridge below
        // fills the gap from 75 to 85.
        for (float ex : {56.0f, 104.0f}) c.strokeCircle(f.d(ex), f.d(104), f.d(19), f.d(3.5f), rgb(0x5d4037));
        c.line(f.p(75, 102), f.p(85, 102), f.d(3), rgb(0x5d4037));
    }
    if (l.cap) {
        c.fill(f.poly({{14, 62}, {22, 30}, {60, 10}, {100, 10}, {138, 30}, {146, 62}}), l.accent);
        // The brim is centred at x = 112, right of the crown's middle at 80, so the cap appears
        // turned to that side.
        f.ellipse(c, 112, 60, 46, 10, shade(l.accent, -0.2f));
        f.ellipse(c, 80, 14, 8, 5, shade(l.accent, -0.3f));
    }
    if (l.tiara) {
        c.fill(f.poly({{50, 34}, {56, 10}, {68, 24}, {80, 2}, {92, 24}, {104, 10}, {110, 34}}), rgb(0xffd54f));
        c.fill(shapes::star(f.d(80), f.d(22), f.d(7), f.d(3), 5), rgb(0xff4f9a));
    }
    if (l.bow) {
        const Color b = l.accent;
        c.fill(f.poly({{130, 36}, {110, 18}, {110, 52}}), b);
        c.fill(f.poly({{130, 36}, {150, 18}, {150, 52}}), b);
        // Both loops meet in a point at (130, 36); the knot comes last to cover it.
        f.ellipse(c, 130, 36, 7, 7, shade(b, -0.2f));
    }
}

// Layers neck, lower garment, upper garment and belt, then the details that depend on flags or
// prop.
void drawBody(Canvas& c, const Frame& f, const Look& l) {
    f.rrect(c, 70, 0, 30, 34, 8, shade(l.skin, -0.08f));
    const Color top = l.top;
    switch (l.outfit) {
        case Outfit::TopSkirt:
            // The skirt is drawn before the top so that the top, which reaches y = 126, and the
            // belt hide its upper edge at 118. The gown follows the same order.
            c.fill(f.poly({{44, 118}, {126, 118}, {160, 214}, {10, 214}}),
                   Paint::linear(f.p(0, 118), l.bottom, f.p(0, 214), shade(l.bottom, -0.15f)));
            for (float x : {50.0f, 85.0f, 120.0f}) {
                // Pleats spread out from the middle line at 85. The left one, x = 50, runs from
                // 46.5 at the waist to 25.5 at the hem; the middle one stays vertical.
                c.line(f.p(x + (x - 85) * 0.1f, 126), f.p(x + (x - 85) * 0.7f, 208), f.d(2.5f), shade(l.bottom, -0.2f));
            }
            f.rrect(c, 36, 18, 98, 108, 28, top);
            f.rrect(c, 40, 110, 90, 14, 5, l.accent);
            break;
        case Outfit::Gown:
            c.fill(f.poly({{46, 104}, {124, 104}, {168, 226}, {2, 226}}),
                   Paint::linear(f.p(0, 104), top, f.p(0, 226), l.bottom));
            // Seven hearts 20 units apart from x = 24 to 144, alternating between y = 170 and 196.
            for (int i = 0; i < 7; ++i) {
                const float x = 24.0f + static_cast<float>(i) * 20.0f;
                const float y = 170.0f + static_cast<float>(i % 2) * 26.0f;
                kit::heart(c, f.d(x), f.d(y), f.d(12), withAlpha(kWhite, 0.7f));
            }
            f.rrect(c, 40, 18, 90, 96, 28, top);
            f.rrect(c, 44, 100, 82, 12, 5, l.accent);
            break;
        case Outfit::ShirtTrousers:
            f.rrect(c, 40, 126, 90, 104, 16, l.bottom);
            c.line(f.p(85, 140), f.p(85, 230), f.d(3), shade(l.bottom, -0.3f));
            // The shirt ends at y = 142 and the trousers start at 126, so the overlap hides the
            // waistband.
            f.rrect(c, 34, 18, 102, 124, 26, top);
            c.fill(f.poly({{64, 16}, {85, 40}, {106, 16}, {98, 12}, {85, 26}, {72, 12}}), kWhite);
            for (float y : {60.0f, 85.0f, 110.0f}) f.ellipse(c, 85, y, 4, 4, shade(top, -0.35f));
            break;
    }
    if (l.tape) {
        const Color tape = l.accent;
        c.polyline(f.line({{58, 20}, {62, 60}, {56, 112}}), f.d(9), tape);
        c.polyline(f.line({{112, 20}, {110, 58}, {116, 98}}), f.d(9), tape);
        // Seven marks at y = 30 to 102, drawn on both hanging ends in one pass. They keep a fixed
        // x although the tape bends slightly.
        for (float y = 30; y < 106; y += 12) {
            c.line(f.p(54, y), f.p(60, y), f.d(1.5f), rgb(0x5d4037));
            c.line(f.p(108, y), f.p(114, y), f.d(1.5f), rgb(0x5d4037));
        }
    }
    // These details belong to the body because they are worn on it: a heart on the shirt and the
    // camera's strap. The object itself is a separate part from drawProp.
    if (l.prop == Prop::Card) kit::heart(c, f.d(85), f.d(78), f.d(32), l.accent);
    if (l.prop == Prop::Camera) c.line(f.p(42, 26), f.p(128, 136), f.d(6), rgb(0x263238));
}

// Both legs share one drawing and differ only in where the shoe sits. The shoe comes last to cover
// the end of the leg or sock.
void drawLeg(Canvas& c, const Frame& f, const Look& l, bool left) {
    if (l.outfit == Outfit::ShirtTrousers) {
        f.rrect(c, 14, 0, 32, 172, 14, l.bottom);
        f.rrect(c, 18, 160, 24, 24, 6, kWhite);
    } else {
        f.rrect(c, 18, 0, 24, 186, 12, l.skin);
    }
    // The leg's middle is x = 30. The left shoe spans 2 to 50 and the right one 10 to 58, so the
    // toes point outwards.
    const float x = left ? 2.0f : 10.0f;
    f.rrect(c, x, 176, 48, 30, 14, l.shoes);
    f.rrect(c, x + 8, 180, 22, 7, 3.5f, withAlpha(kWhite, 0.35f));
}

// Used unchanged for both arms. The skin starts at y = 40, so the sleeve drawn over it has to fill
// the shoulder: the three sleeves begin at 0 and end at 140, 56 and 62. A new outfit without a
// sleeve would leave that area empty.
void drawArm(Canvas& c, const Frame& f, const Look& l) {
    f.rrect(c, 13, 40, 22, 120, 11, l.skin);
    f.ellipse(c, 24, 160, 15, 15, l.skin);
    switch (l.outfit) {
        case Outfit::ShirtTrousers:
            f.rrect(c, 4, 0, 40, 140, 18, shade(l.top, -0.05f));
            break;
        case Outfit::Gown:
            f.ellipse(c, 24, 28, 23, 28, shade(l.top, 0.1f));
            break;
        case Outfit::TopSkirt:
            f.rrect(c, 2, 0, 44, 62, 20, shade(l.top, -0.05f));
            break;
    }
}

void drawProp(Canvas& c, const Frame& f, const Look& l) {
    switch (l.prop) {
        case Prop::Wand:
            // The stick goes first; its end at (96, 20) disappears under the star centred at (100,
            // 22).
            c.line(f.p(30, 60), f.p(96, 20), f.d(7), rgb(0xfff176));
            c.fill(shapes::star(f.d(100), f.d(22), f.d(28), f.d(12), 5), Paint::radial(f.p(100, 22), f.d(28), kWhite, rgb(0xffc400)));
            break;
        case Prop::Scissors:
            c.strokeCircle(f.d(26), f.d(40), f.d(14), f.d(6), rgb(0xe53935));
            c.strokeCircle(f.d(44), f.d(62), f.d(14), f.d(6), rgb(0xe53935));
            c.fill(f.poly({{36, 46}, {128, 118}, {44, 56}}), rgb(0xb0bec5));
            c.fill(f.poly({{42, 50}, {122, 128}, {34, 52}}), rgb(0x90a4ae));
            break;
        case Prop::Handbag:
            // The handle is a full ring from y = 30 to 94. The bag, which starts at 60, covers the
            // lower part and leaves an arch.
            c.strokeEllipse(f.d(62), f.d(62), f.d(30), f.d(32), f.d(7), shade(l.accent, -0.3f));
            f.rrect(c, 14, 60, 96, 72, 18, l.accent);
            f.rrect(c, 14, 60, 96, 24, 12, shade(l.accent, 0.2f));
            f.ellipse(c, 62, 84, 8, 8, rgb(0xffd54f));
            break;
        case Prop::Hanger:
            c.polyline(f.line({{40, 30}, {40, 20}, {48, 14}, {56, 20}}), f.d(4), rgb(0x8d6e63));
            c.polyline(f.line({{10, 52}, {40, 32}, {70, 52}}), f.d(5), rgb(0x8d6e63));
            c.fill(f.poly({{24, 50}, {56, 50}, {60, 74}, {86, 134}, {-6, 134}, {20, 74}}), rgb(0x7e57c2));
            c.fill(f.poly({{22, 74}, {58, 74}, {56, 84}, {24, 84}}), rgb(0xffd54f));
            break;
        case Prop::Card:
            // The card turns about its own centre, (20 + 45, 30 + 50), so the heart at (66, 80)
            // stays in its middle.
            c.fill(shapes::rotated(shapes::roundRect(f.d(20), f.d(30), f.d(90), f.d(100), f.d(8)), f.d(65), f.d(80), 0.25f),
                   rgb(0xfff8e1));
            kit::heart(c, f.d(66), f.d(80), f.d(50), l.accent);
            break;
        case Prop::Camera:
            f.rrect(c, 14, 46, 112, 74, 14, rgb(0x37474f));
            f.rrect(c, 30, 36, 34, 16, 5, rgb(0x455a64));
            f.ellipse(c, 76, 84, 30, 30, rgb(0x90a4ae));
            f.ellipse(c, 76, 84, 20, 20, rgb(0x263238));
            f.ellipse(c, 70, 78, 6, 6, withAlpha(kWhite, 0.7f));
            f.rrect(c, 100, 54, 16, 10, 3, rgb(0xfff59d));
            break;
    }
}

// Connects the region names in the atlas file to the drawing functions. An unknown name draws
// nothing and reports nothing, so a misspelt region leaves an empty box on the page.
void drawPart(Canvas& c, const std::string& name, float scale, const Look& look) {
    const Frame f{scale};
    if (name == "shadow") drawShadow(c, f);
    else if (name == "hair_back") drawHairBack(c, f, look);
    else if (name == "head") drawHead(c, f, look);
    else if (name == "body") drawBody(c, f, look);
    else if (name == "leg_l") drawLeg(c, f, look, true);
    else if (name == "leg_r") drawLeg(c, f, look, false);
    else if (name == "arm_l" || name == "arm_r") drawArm(c, f, look);
    else if (name == "prop") drawProp(c, f, look);
}

struct PixelBox {
    int x, y, w, h;
};

// Region boxes are rounded on their edges so that neighbours never overlap.
PixelBox pixelBox(const CharacterAtlas::Region& r, float s) {
    const int x0 = static_cast<int>(std::lround(r.x * s));
    const int y0 = static_cast<int>(std::lround(r.y * s));
    return {x0, y0, static_cast<int>(std::lround((r.x + r.w) * s)) - x0, static_cast<int>(std::lround((r.y + r.h) * s)) - y0};
}

Canvas drawPage(const CharacterAtlas& atlas, const CharacterAtlas::Page& page) {
    // A page is 512 design units square, so a scale of 2 gives 1024 pixels. Regions outside that
    // square are cut off by draw.
    const int size = static_cast<int>(std::lround(512.0f * page.scale));
    Canvas canvas(size, size);
    const Look look = lookNamed(page.look);
    for (const auto& region : atlas.regions) {
        const PixelBox box = pixelBox(region, page.scale);
        // Each part is drawn on its own canvas so nothing spills into a neighbour's box.
        Canvas part(box.w, box.h);
        drawPart(part, region.name, page.scale, look);
        canvas.draw(part, box.x, box.y);
    }
    return canvas;
}

}  // namespace

// Puts the parts together as a standing figure, using the positions and not the boxes on the page.
// Regions are painted in atlas order, so the file must list them from back to front.
Canvas drawCharacterFigure(const CharacterAtlas& atlas, const CharacterAtlas::Page& page, Point& feet) {
    const float s = page.scale;
    Canvas canvas(static_cast<int>(320 * s), static_cast<int>(640 * s));
    const Look look = lookNamed(page.look);
    // Tells the caller, in pixels of the returned canvas, the ground point that the parts are
    // placed around: 160 units across, 20 above the bottom edge.
    feet = {160 * s, 620 * s};
    for (const auto& region : atlas.regions) {
        const PixelBox box = pixelBox(region, s);
        Canvas part(box.w, box.h);
        drawPart(part, region.name, s, look);
        // cx and cy give a part's centre relative to the feet, with cy counted upwards, hence the
        // minus. At scale 1, a box of 100 by 80 with cx = 0 and cy = 400 has its corner at (160 -
        // 50, 620 - 400 - 40) = (110, 180).
        canvas.draw(part, static_cast<int>(std::lround(feet.x + region.cx * s - static_cast<float>(box.w) * 0.5f)),
                    static_cast<int>(std::lround(feet.y - region.cy * s - static_cast<float>(box.h) * 0.5f)));
    }
    return canvas;
}

void addCharacterArt(Manifest& m, const ArtContext& ctx) {
    // Shared ownership keeps the atlas alive inside the lambdas after this function returns.
    auto atlas = std::make_shared<CharacterAtlas>();
    std::string error;
    if (!atlas->load((ctx.dataDir / "character-atlas.txt").string(), error)) {
        // A failed load is reported to the manifest and no character page is added.
        m.reportError(error);
        return;
    }
    for (const auto& page : atlas->pages) {
        // The page is copied into the lambda, while the regions are reached through the shared
        // atlas.
        m.addPicture(page.path, [atlas, page] { return drawPage(*atlas, page); });
    }
}

// Adds one assembled figure per page, which shows whether the parts fit together, something the
// atlas page cannot show. The name comes from the look, so two pages with the same look would get
// the same file name.
void addCharacterPreviews(Manifest& m, const ArtContext& ctx) {
    auto atlas = std::make_shared<CharacterAtlas>();
    std::string error;
    if (!atlas->load((ctx.dataDir / "character-atlas.txt").string(), error)) {
        m.reportError(error);
        return;
    }
    for (const auto& page : atlas->pages) {
        m.addPicture("preview-" + page.look + ".png", [atlas, page] {
            // drawCharacterFigure needs somewhere to put the ground point; the preview makes no
            // use of it.
            Point feet;
            Canvas figure = drawCharacterFigure(*atlas, page, feet);
            // An opaque backdrop of the figure's size, so light parts such as white shoes can be
            // told from the background.
            Canvas backdrop(figure.width(), figure.height(), rgb(0xeef6ff));
            backdrop.draw(figure, 0, 0);
            return backdrop;
        });
    }
}

}  // namespace assetgen
