// The photo shoot's pictures: three backgrounds (a garden, a beach, a stage), the tool buttons, the picker
// with its thumbnails and effect icons, the photo panel, and the particle effects of the photo shoot and of
// the dress-up scene's changes (definitions and their pictures).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ArtKit.h"
#include "DressArt.h"
#include "Families.h"

namespace assetgen {
namespace {

// Paints the photo shoot's pictures in code and writes its particle definitions as plist text.
// addPhotoArt is the way in: it hands the Manifest a path together with the function or lambda
// that makes that file's content. The picture functions each build a new Canvas, paint it from
// back to front and return it, so they share no changing state, and the order of calls inside one
// of them is the layering. Definitions flow from emitters, with colours joined on by with, through
// plist into text; their texture names must match the particle pictures registered in the same
// folder. Scattered details come from loop counters, not random numbers.
constexpr float kPi = 3.14159265358979f;
// The three scenes are typed for this size: the garden's lawn starts at 820 and is 316 high, which
// ends exactly at 1136. Changing either constant means retyping the coordinates in garden, beach
// and stage.
constexpr int kBgWidth = 768;
constexpr int kBgHeight = 1136;

// ---- backgrounds (the design area's middle is at 384, 568) ----

Canvas garden() {
    // Layers run from sky to flowers. The fence has to follow the lawn, because its pickets reach
    // down to 860 and stand in front of grass that begins at 820.
    Canvas c(kBgWidth, kBgHeight);
    c.fillRect(0, 0, kBgWidth, kBgHeight, Paint::linear({0, 0}, rgb(0x81d4fa), {0, 700}, rgb(0xe1f5fe)));
    c.fillCircle(640, 170, 70, rgb(0xfff176));
    c.fillCircle(640, 170, 90, withAlpha(rgb(0xfff59d), 0.4f));
    for (float x : {120.0f, 420.0f}) {
        c.fillEllipse(x, 200, 90, 34, withAlpha(kWhite, 0.9f));
        c.fillEllipse(x + 50, 180, 60, 30, withAlpha(kWhite, 0.9f));
    }
    // Both hills are whole ellipses whose tops reach 600 (820 - 220 and 840 - 240). The lawn
    // painted next hides what lies below 820, leaving rounded hilltops.
    c.fillEllipse(180, 820, 420, 220, rgb(0xa5d6a7));
    c.fillEllipse(640, 840, 420, 240, rgb(0x81c784));
    c.fillRect(0, 820, kBgWidth, 316, Paint::linear({0, 820}, rgb(0x8bc34a), {0, 1136}, rgb(0x689f38)));
    // A white fence across the garden.
    for (int x = 10; x < kBgWidth; x += 56) {
        // A picket is 36 wide in a step of 56, so 20 pixels of garden show between neighbours. The
        // last one starts at 738 and would end at 774, past the right edge at 768. The casts are
        // needed because braces refuse to narrow an int variable to float.
        c.fill(shapes::positive({{static_cast<float>(x), 860}, {static_cast<float>(x), 740}, {x + 18.0f, 716}, {x + 36.0f, 740}, {x + 36.0f, 860}}), rgb(0xfafafa));
    }
    c.fillRect(0, 760, kBgWidth, 16, rgb(0xeeeeee));
    c.fillRect(0, 820, kBgWidth, 16, rgb(0xeeeeee));
    const Color petals[] = {rgb(0xf06292), rgb(0xffd54f), rgb(0xba68c8), rgb(0xff8a65), kWhite};
    for (int i = 0; i < 40; ++i) {
        // Steps of 97 and 53 wrapped at 760 and 240 scatter the flowers without a generator, the
        // same way on each run. Flower 8 gives 776 mod 760 + 4 = 20 across and 880 + 424 mod 240 =
        // 1064 down. Heads stay within x 4 to 764 and y 880 to 1120.
        const float x = std::fmod(static_cast<float>(i) * 97.0f, 760.0f) + 4, y = 880 + std::fmod(static_cast<float>(i) * 53.0f, 240.0f);
        // The stem goes first so that the petals and the yellow middle cover its upper end.
        c.line({x, y}, {x, y + 30}, 4, rgb(0x558b2f));
        for (int k = 0; k < 5; ++k) {
            // Five petals sit 72 degrees apart, 9 pixels from the middle. With a radius of 8 they
            // overlap their neighbours and close into one flower.
            const float a = static_cast<float>(k) * 2 * kPi / 5;
            c.fillCircle(x + std::cos(a) * 9, y + std::sin(a) * 9, 8, petals[i % 5]);
        }
        c.fillCircle(x, y, 6, rgb(0xfff59d));
    }
    return c;
}

Canvas beach() {
    // Sky, sea and sand overlap on purpose: the sea covers the sky from 560, the sand covers the
    // sea from 800. Reordering these rectangles would move the horizon or the shoreline.
    Canvas c(kBgWidth, kBgHeight);
    c.fillRect(0, 0, kBgWidth, 640, Paint::linear({0, 0}, rgb(0x4fc3f7), {0, 640}, rgb(0xb3e5fc)));
    c.fillCircle(150, 200, 80, rgb(0xffee58));
    c.fillRect(0, 560, kBgWidth, 260, Paint::linear({0, 560}, rgb(0x29b6f6), {0, 820}, rgb(0x0288d1)));
    for (int y = 600; y < 820; y += 40) {
        // Each wave is a stroke 40 wide that rises 6 pixels, repeated every 90. Rows run from 600
        // to 800, and the sand painted afterwards covers part of the last one.
        for (int x = 0; x < kBgWidth; x += 90) c.line({static_cast<float>(x), static_cast<float>(y)}, {x + 40.0f, y - 6.0f}, 4, withAlpha(kWhite, 0.6f));
    }
    c.fillRect(0, 800, kBgWidth, 336, Paint::linear({0, 800}, rgb(0xffe0b2), {0, 1136}, rgb(0xffcc80)));
    // The foam lies half transparent over the sand's upper edge, 40 pixels deep on the left and 30
    // on the right, so the shoreline looks slanted.
    c.fill(shapes::positive({{0, 800}, {kBgWidth, 800}, {kBgWidth, 830}, {0, 840}}), withAlpha(kWhite, 0.7f));
    // A palm on the left, an umbrella on the right, shells in the sand.
    c.polyline({{90, 1000}, {110, 800}, {150, 560}}, 34, rgb(0x8d6e63));
    for (int k = 0; k < 6; ++k) {
        // The leaves fan from -0.95 pi to 0.95 pi in steps of 0.38 pi. As y grows downwards, the
        // first three, with negative angles, point up and the last three down.
        const float a = -kPi * 0.95f + static_cast<float>(k) * kPi * 0.38f;
        // The tip is based on y 600 and the bend on 560, so the tip always hangs at least 20
        // pixels below the bend and the leaf droops. For k = 1 the bend is near (126, 501) and the
        // tip near (109, 561).
        c.polyline({{150, 560}, {150 + std::cos(a) * 110, 560 + std::sin(a) * 60}, {150 + std::cos(a) * 190, 600 + std::sin(a) * 40}}, 30, rgb(0x43a047));
    }
    c.line({640, 1060}, {600, 700}, 8, rgb(0x795548));
    // Angles grow clockwise on screen, so 1.5 pi points straight up and this slice is a canopy a
    // little less than half a circle. The white slice shares its centre and radius and is centred
    // on 1.5 pi. Both come after the pole, whose top at y 700 lies above the canopy's point at 720
    // and is hidden.
    c.fill(shapes::sector(600, 720, 150, kPi * 1.05f, kPi * 1.95f), rgb(0xef5350));
    c.fill(shapes::sector(600, 720, 150, kPi * 1.35f, kPi * 1.65f), rgb(0xfafafa));
    for (int i = 0; i < 8; ++i) c.fillEllipse(60.0f + static_cast<float>(i) * 90, 1080.0f - static_cast<float>(i % 3) * 60, 16, 11, rgb(0xffab91));
    return c;
}

Canvas stage() {
    // Beam and stars are painted before the curtains, which therefore hang in front of them. The
    // floor follows and cuts off both the beam and the curtain folds, which run on to 900.
    Canvas c(kBgWidth, kBgHeight);
    c.clear(rgb(0x311b92));
    c.fill(shapes::positive({{384, 0}, {120, 900}, {648, 900}}), withAlpha(rgb(0xfff9c4), 0.35f));
    for (int i = 0; i < 22; ++i) {
        kit::iconStar(c, std::fmod(static_cast<float>(i) * 131.0f, 740.0f) + 14, 60 + std::fmod(static_cast<float>(i) * 77.0f, 560.0f), 18,
                      withAlpha(rgb(0xfff59d), 0.8f));
    }
    for (float side : {-1.0f, 1.0f}) {
        const float edge = side < 0 ? 0.0f : kBgWidth;
        for (int k = 0; k < 5; ++k) {
            // `side` mirrors the folds' places: counted from the left edge they start at 20, 54,
            // 88 and so on, from the right edge at 748, 714, 680.
            const float x = edge - side * (20.0f + static_cast<float>(k) * 34);
            // A fold is 48 wide in a step of 34, so it overlaps the previous one by 14 at the top
            // and no gap shows. The bottom moves 8 * k further towards the middle of the stage:
            // the left fold 4 is centred on 156 at the top and 194 at the bottom.
            c.fill(shapes::positive({{x - 24, 0}, {x + 24, 0}, {x + 30 - side * k * 8.0f, 900}, {x - 18 - side * k * 8.0f, 900}}),
                   k % 2 ? rgb(0xc62828) : rgb(0xe53935));
        }
    }
    c.fill(shapes::positive({{0, 0}, {kBgWidth, 0}, {kBgWidth, 90}, {0, 90}}), rgb(0xb71c1c));
    // Half circles seem to hang from the top drape because these are centred at 92, just under its
    // lower edge at 90, and share its colour.
    for (int x = 0; x < kBgWidth; x += 48) c.fillCircle(x + 24.0f, 92, 22, rgb(0xb71c1c));
    c.fillRect(0, 860, kBgWidth, 276, Paint::linear({0, 860}, rgb(0x8d6e63), {0, 1136}, rgb(0x5d4037)));
    c.fillRect(0, 850, kBgWidth, 20, rgb(0xffca28));
    c.fillEllipse(384, 930, 260, 60, withAlpha(rgb(0xfff9c4), 0.35f));
    return c;
}

// A small copy of `big` (box filter), `w` x `h`.
Canvas shrink(const Canvas& big, int w, int h) {
    Canvas out(w, h);
    // Source pixels per target pixel, separately for each axis, so a different shape is stretched.
    // From 768 x 1136 to 66 x 90 this is about 11.6 across and 12.6 down, which makes the scene
    // slightly wider than it was.
    const float sx = static_cast<float>(big.width()) / static_cast<float>(w);
    const float sy = static_cast<float>(big.height()) / static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color sum{};
            int count = 0;
            // The end of one cell is computed just like the start of the next, so cells meet
            // without sharing pixels. Taking every second pixel in both directions reads about a
            // quarter of them: the first cell covers x 0 to 10 and y 0 to 11 and averages 6 x 6
            // samples.
            for (int by = static_cast<int>(y * sy); by < static_cast<int>((y + 1) * sy); by += 2) {
                for (int bx = static_cast<int>(x * sx); bx < static_cast<int>((x + 1) * sx); bx += 2) {
                    const Color p = big.pixel(bx, by);
                    sum = Color{sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
                    ++count;
                }
            }
            // A cell can be empty when the target is larger than the source. The zero factor
            // avoids a division by zero and makes that pixel black.
            const float k = count > 0 ? 1.0f / static_cast<float>(count) : 0.0f;
            // Alpha is set to 1 whatever the average was, so the result is opaque. That suits the
            // backgrounds, but a picture with transparent parts would lose them here.
            out.fillRect(static_cast<float>(x), static_cast<float>(y), 1, 1, Color{sum.r * k, sum.g * k, sum.b * k, 1.0f});
        }
    }
    return out;
}

// Calls `draw` for the full-size scene and shrinks it, so a changed background changes its
// thumbnail too. The 66 x 90 copy leaves a 5 pixel white border in 76 x 100. Its square corner at
// (5, 5) lies 9.9 pixels from the corner arc's centre at (12, 12), inside the radius of 12, so it
// does not stick out.
Canvas thumbnail(Canvas (*draw)()) {
    Canvas c(76, 100);
    c.fillRoundRect(0, 0, 76, 100, 12, kWhite);
    Canvas small = shrink(draw(), 66, 90);
    c.draw(small, 5, 5);
    c.strokeRoundRect(1, 1, 74, 98, 12, 3, rgb(0xf48fb1));
    return c;
}

// Paints just a frame and a tick badge, leaving the middle free for the picture it marks. `w` and
// `h` must therefore equal that picture's size: 76 x 100 for thumbnails, 76 x 76 for effect icons.
Canvas selectedMark(int w, int h) {
    Canvas c(w, h);
    c.strokeRoundRect(2, 2, static_cast<float>(w) - 4, static_cast<float>(h) - 4, 12, 6, rgb(0xffca28));
    // With a radius of 14, a centre 16 from the top and right edges keeps the badge 2 pixels
    // inside the canvas at whatever size is passed.
    const float x = static_cast<float>(w) - 16, y = 16;
    c.fillCircle(x, y, 14, rgb(0x43a047));
    c.polyline({{x - 7, y}, {x - 2, y + 6}, {x + 8, y - 6}}, 4, kWhite);
    return c;
}

// ---- buttons and panels ----

Canvas toolButton(Color base, void (*icon)(Canvas&, float, float, float)) {
    Canvas c(104, 104);
    kit::roundFace(c, 52, 52, 51, base);
    icon(c, 52, 50, 54);
    return c;
}

// Offsets are fractions of `s`, so the drawing scales, but the corner radius of 6 is in pixels and
// does not. At the size of 54 used by toolButton, the hills stop about 4 pixels short of the
// card's sides.
void iconPicture(Canvas& c, float cx, float cy, float s) {
    c.fillRoundRect(cx - s * 0.5f, cy - s * 0.4f, s, s * 0.8f, 6, kWhite);
    c.fill(shapes::positive({{cx - s * 0.42f, cy + s * 0.3f}, {cx - s * 0.1f, cy - s * 0.1f}, {cx + s * 0.1f, cy + s * 0.12f},
                             {cx + s * 0.22f, cy}, {cx + s * 0.42f, cy + s * 0.3f}}),
           rgb(0x66bb6a));
    c.fillCircle(cx + s * 0.22f, cy - s * 0.2f, s * 0.09f, rgb(0xffca28));
}

void iconSparkles(Canvas& c, float cx, float cy, float s) {
    kit::iconStar(c, cx - s * 0.15f, cy + s * 0.08f, s * 0.62f, kWhite);
    kit::iconStar(c, cx + s * 0.3f, cy - s * 0.28f, s * 0.3f, rgb(0xfff59d));
    kit::iconStar(c, cx + s * 0.32f, cy + s * 0.3f, s * 0.22f, rgb(0xfff59d));
}

void iconCamera(Canvas& c, float cx, float cy, float s) {
    c.fillRoundRect(cx - s * 0.5f, cy - s * 0.3f, s, s * 0.66f, 8, kWhite);
    // The viewfinder bump ends at -0.26 s while the body starts at -0.3 s. This overlap joins the
    // two white shapes without a seam.
    c.fillRoundRect(cx - s * 0.18f, cy - s * 0.42f, s * 0.36f, s * 0.16f, 4, kWhite);
    c.fillCircle(cx, cy + s * 0.04f, s * 0.22f, rgb(0x455a64));
    c.fillCircle(cx, cy + s * 0.04f, s * 0.13f, rgb(0x90caf9));
    c.fillCircle(cx + s * 0.34f, cy - s * 0.17f, s * 0.05f, rgb(0xef5350));
}

Canvas pickerPanel() {
    Canvas c(260, 420);
    kit::panel(c, 0, 0, 260, 420, 30, rgb(0xba68c8));
    return c;
}

Canvas photoFrame() {
    Canvas c(460, 620);
    // The shadow has to come first. It ends at (458, 618) and the frame at (452, 606), so a strip
    // 6 wide on the right and 12 high below stays visible.
    c.fillRoundRect(6, 10, 452, 608, 30, withAlpha(kBlack, 0.25f));
    c.fillRoundRect(0, 0, 452, 606, 30, Paint::linear({0, 0}, rgb(0xf8bbd0), {0, 606}, rgb(0xf48fb1)));
    for (int i = 0; i < 10; ++i) {
        kit::heart(c, 30.0f + static_cast<float>(i) * 44, 22, 18, withAlpha(kWhite, 0.8f));
        kit::heart(c, 30.0f + static_cast<float>(i) * 44, 586, 18, withAlpha(kWhite, 0.8f));
    }
    return c;
}

Canvas photoMat() {
    Canvas c(340, 460);
    // The shadow fills the canvas to its right and bottom edges; the sheet over it leaves 4 pixels
    // on the right and 8 below.
    c.fillRect(4, 6, 336, 454, withAlpha(kBlack, 0.2f));
    c.fillRect(0, 0, 336, 452, kWhite);
    c.strokeRect(1, 1, 334, 450, 2, rgb(0xe0e0e0));
    return c;
}

// PopupArt.cpp has a closeButton of its own with a slightly smaller face. Unnamed namespaces keep
// the two apart, so a change here does not reach the popup's button.
Canvas closeButton() {
    Canvas c(80, 80);
    kit::roundFace(c, 40, 40, 39, rgb(0xef5350));
    kit::iconCross(c, 40, 38, 34, kWhite);
    return c;
}

Canvas downloadButton(const Font& font) {
    Canvas c(220, 90);
    kit::buttonFace(c, 2, 2, 216, 86, 28, rgb(0x66bb6a));
    c.line({48, 20}, {48, 50}, 8, kWhite);
    // The arrow head starts at 46, above the shaft's end at 50, so that the two white parts join.
    c.fill(shapes::positive({{32, 46}, {64, 46}, {48, 64}}), kWhite);
    c.line({30, 70}, {66, 70}, 6, kWhite);
    kit::label(c, font, "Save", 34, 136, 42, kWhite, rgb(0x2e7d32), 3);
    return c;
}

// ---- particles ----

Canvas softDot(int size) {
    // White throughout, with alpha falling from full in the middle to zero at the rim, so the tint
    // is left to the emitter's colours. It serves both the 32 pixel glitter dot and the 128 pixel
    // flash.
    Canvas c(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    c.fillCircle(r, r, r, Paint::radial({r, r}, r, kWhite, withAlpha(kWhite, 0.0f)));
    return c;
}

Canvas petal() {
    Canvas c(40, 40);
    c.fill(shapes::positive({{20, 2}, {34, 14}, {30, 32}, {20, 38}, {10, 32}, {6, 14}}), rgb(0xfff0f5));
    c.line({20, 8}, {20, 30}, 2, withAlpha(rgb(0xf8bbd0), 0.8f));
    return c;
}

Canvas glowStar() {
    Canvas c(48, 48);
    c.fillCircle(24, 24, 22, Paint::radial({24, 24}, 22, withAlpha(kWhite, 0.6f), withAlpha(kWhite, 0.0f)));
    kit::iconStar(c, 24, 24, 34, kWhite);
    return c;
}

Canvas heartPicture() {
    Canvas c(48, 48);
    kit::heart(c, 24, 26, 40, kWhite);
    return c;
}

Canvas fourPointStar() {
    Canvas c(48, 48);
    c.fillCircle(24, 24, 20, Paint::radial({24, 24}, 20, withAlpha(kWhite, 0.5f), withAlpha(kWhite, 0.0f)));
    // Tips lie 22 pixels from the middle and the points between them just 4 across and 4 down,
    // which gives the thin, sharp rays.
    c.fill(shapes::positive({{24, 2}, {28, 20}, {46, 24}, {28, 28}, {24, 46}, {20, 28}, {2, 24}, {20, 20}}), kWhite);
    return c;
}

// One effect icon of the picker: the effect's picture tinted on a round face.
Canvas effectIcon(int n) {
    // `n` counts from 1, and 0 would index before the array. Above 6 the face colours repeat while
    // the switch falls to its default picture. The pictures follow the order of the first six
    // entries in emitters, so keep the two in step.
    static const Color kFaces[] = {rgb(0xffb300), rgb(0xf06292), rgb(0x5c6bc0), rgb(0xe53935), rgb(0x43a047), rgb(0x7e57c2)};
    Canvas c(76, 76);
    kit::roundFace(c, 38, 38, 37, kFaces[(n - 1) % 6]);
    switch (n) {
        // A 3 x 3 grid: the remainder picks the column, the integer division the row. Dot 5 is in
        // column 2, row 1, at (56, 38).
        case 1: for (int i = 0; i < 9; ++i) c.fillCircle(20.0f + static_cast<float>(i % 3) * 18, 22.0f + static_cast<float>(i / 3) * 16, 5, rgb(0xfff176)); break;
        // The third petal's canvas starts at 40 and runs to 80, past the icon's 76, but the petal
        // shape itself ends at 74 and is not cut.
        case 2: for (int i = 0; i < 3; ++i) c.draw(petal(), 8 + i * 16, 12 + (i % 2) * 14); break;
        case 3: c.line({18, 18}, {56, 52}, 4, withAlpha(kWhite, 0.7f)); kit::iconStar(c, 54, 50, 26, rgb(0xfff59d)); break;
        case 4: kit::heart(c, 38, 38, 40, rgb(0xffcdd2)); break;
        case 5: for (int i = 0; i < 7; ++i) c.fillCircle(38 + std::cos(static_cast<float>(i)) * 20, 36 + std::sin(static_cast<float>(i)) * 18, 5, rgb(0xb9f6ca)); break;
        default: kit::iconStar(c, 30, 34, 30, kWhite); kit::iconStar(c, 52, 24, 16, rgb(0xfff59d)); kit::iconStar(c, 50, 52, 14, rgb(0xfff59d)); break;
    }
    return c;
}

/// A particle definition as docs/formats.md describes it; keys not given keep their defaults.
struct Emitter {
    // Written inside an XML comment as it stands, so it must not contain a double hyphen.
    const char* comment;
    // Key names are bare pointers that get copied with the emitter, so they must be string
    // literals or otherwise outlive it. The pairs are written in this order, and nothing removes a
    // repeated key.
    std::vector<std::pair<const char*, float>> values;
    // A file name without a folder: the pictures of the same name are registered beside the
    // definitions that use them.
    const char* texture;
};

std::string plist(const Emitter& e) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<!-- " << e.comment << " Drawn by assetgen (PhotoArt.cpp). -->\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : e.values) {
        char number[32];
        // "%g" keeps six significant digits and drops trailing zeros: 0.85f prints as 0.85 and 120
        // as 120. From a million upwards it switches to exponents, which would not be valid in an
        // integer element.
        std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
        // These keys get an integer element, everything else a real one. The rfind from position 0
        // is a prefix test that catches both blendFuncSource and blendFuncDestination. A new
        // whole-number key has to be added here.
        const bool whole = std::string(key) == "maxParticles" || std::string(key) == "emitterType" ||
                           std::string(key).rfind("blendFunc", 0) == 0;
        out << "    <key>" << key << "</key>\n    <" << (whole ? "integer" : "real") << ">" << number << "</"
            << (whole ? "integer" : "real") << ">\n";
    }
    out << "    <key>textureFileName</key>\n    <string>" << e.texture << "</string>\n</dict>\n</plist>\n";
    return out.str();
}

// Colour pairs start and finish (r, g, b, a) with variances, in the order the emitters below give them.
std::vector<std::pair<const char*, float>> colours(Color start, Color startVar, Color finish) {
    // Only the red, green and blue of `startVar` are written; its alpha is ignored, and the finish
    // colour has no variance.
    return {{"startColorRed", start.r},       {"startColorGreen", start.g},       {"startColorBlue", start.b},
            {"startColorAlpha", start.a},     {"startColorVarianceRed", startVar.r}, {"startColorVarianceGreen", startVar.g},
            {"startColorVarianceBlue", startVar.b}, {"finishColorRed", finish.r}, {"finishColorGreen", finish.g},
            {"finishColorBlue", finish.b},    {"finishColorAlpha", finish.a}};
}

// Works on its own copy of `e` and appends without looking for duplicates, so `more` must not
// repeat a key already in the emitter.
Emitter with(Emitter e, const std::vector<std::pair<const char*, float>>& more) {
    e.values.insert(e.values.end(), more.begin(), more.end());
    return e;
}

// Positions here have y growing upwards, unlike the canvases above: glitter starts at 990 and
// moves at 270 degrees, straight down, while hearts start at -30 and rise at 90. A shooting star's
// speed of 380 over 2.5 seconds at 235 degrees takes it about 545 left and 778 down. Entries with
// a duration of -1 run on without end; the flash and the dress effects stop by themselves. The
// circling glitter uses emitterType 1 and gives radii and a turning speed in place of angle and
// speed.
std::vector<std::pair<std::string, Emitter>> emitters() {
    // Zero variance for the flash, so its particles share exactly the same white.
    const Color none{0, 0, 0, 0};
    return {
        {"particle/photo_golden_powder.plist",
         with({"Gold glitter drifting down over the whole photo.",
               {{"maxParticles", 120}, {"duration", -1}, {"particleLifespan", 4}, {"particleLifespanVariance", 1},
                {"angle", 270}, {"angleVariance", 20}, {"speed", 60}, {"speedVariance", 20}, {"gravityy", -10},
                {"sourcePositionx", 320}, {"sourcePositiony", 990}, {"sourcePositionVariancex", 340},
                {"startParticleSize", 14}, {"startParticleSizeVariance", 6}, {"finishParticleSize", 6},
                {"blendFuncSource", 770}, {"blendFuncDestination", 1}},
               "photo_dot.png"},
              colours({1, 0.85f, 0.3f, 1}, {0, 0.1f, 0.2f, 0}, {1, 0.8f, 0.2f, 0.2f}))},
        {"particle/photo_flower.plist",
         with({"Flower petals falling and turning.",
               {{"maxParticles", 50}, {"duration", -1}, {"particleLifespan", 6}, {"particleLifespanVariance", 1},
                {"angle", 260}, {"angleVariance", 20}, {"speed", 70}, {"speedVariance", 20}, {"gravityx", 10}, {"gravityy", -5},
                {"sourcePositionx", 320}, {"sourcePositiony", 1000}, {"sourcePositionVariancex", 360},
                {"startParticleSize", 34}, {"startParticleSizeVariance", 10}, {"rotationStart", 0},
                {"rotationStartVariance", 180}, {"rotationEnd", 360}, {"rotationEndVariance", 180}},
               "photo_petal.png"},
              colours({1, 0.7f, 0.8f, 1}, {0, 0.2f, 0.2f, 0}, {1, 0.75f, 0.85f, 0.6f}))},
        {"particle/photo_star_fall.plist",
         with({"Shooting stars falling across the sky.",
               {{"maxParticles", 40}, {"duration", -1}, {"particleLifespan", 2.5f}, {"particleLifespanVariance", 0.5f},
                {"angle", 235}, {"angleVariance", 10}, {"speed", 380}, {"speedVariance", 80},
                {"sourcePositionx", 500}, {"sourcePositiony", 1000}, {"sourcePositionVariancex", 400}, {"sourcePositionVariancey", 50},
                {"startParticleSize", 26}, {"startParticleSizeVariance", 8}, {"finishParticleSize", 10},
                {"blendFuncSource", 770}, {"blendFuncDestination", 1}},
               "photo_star.png"},
              colours({1, 1, 0.8f, 1}, {0, 0, 0.2f, 0}, {1, 0.9f, 0.5f, 0}))},
        {"particle/photo_heart.plist",
         with({"Hearts rising from the bottom.",
               {{"maxParticles", 40}, {"duration", -1}, {"particleLifespan", 5}, {"particleLifespanVariance", 1},
                {"angle", 90}, {"angleVariance", 15}, {"speed", 90}, {"speedVariance", 30}, {"gravityy", 8},
                {"sourcePositionx", 320}, {"sourcePositiony", -30}, {"sourcePositionVariancex", 320},
                {"startParticleSize", 36}, {"startParticleSizeVariance", 12}, {"rotationStartVariance", 20}},
               "photo_heart.png"},
              colours({1, 0.3f, 0.45f, 1}, {0, 0.2f, 0.2f, 0}, {1, 0.5f, 0.7f, 0}))},
        {"particle/photo_g_powder.plist",
         with({"Green glitter circling the girl.",
               {{"maxParticles", 150}, {"duration", -1}, {"emitterType", 1}, {"particleLifespan", 3},
                {"particleLifespanVariance", 0.5f}, {"sourcePositionx", 260}, {"sourcePositiony", 420},
                {"maxRadius", 260}, {"maxRadiusVariance", 40}, {"minRadius", 40}, {"rotatePerSecond", 60},
                {"rotatePerSecondVariance", 20}, {"startParticleSize", 12}, {"startParticleSizeVariance", 5},
                {"blendFuncSource", 770}, {"blendFuncDestination", 1}},
               "photo_dot.png"},
              colours({0.5f, 1, 0.6f, 1}, {0.2f, 0, 0.3f, 0}, {0.6f, 1, 0.9f, 0}))},
        {"particle/photo_star1.plist",
         with({"Stars twinkling all over the photo.",
               {{"maxParticles", 45}, {"duration", -1}, {"particleLifespan", 1.6f}, {"particleLifespanVariance", 0.6f},
                {"speed", 10}, {"speedVariance", 10}, {"angleVariance", 180}, {"sourcePositionx", 320}, {"sourcePositiony", 520},
                {"sourcePositionVariancex", 300}, {"sourcePositionVariancey", 420}, {"startParticleSize", 30},
                {"startParticleSizeVariance", 12}, {"finishParticleSize", 0}, {"rotationEnd", 180},
                {"blendFuncSource", 770}, {"blendFuncDestination", 1}},
               "photo_star.png"},
              colours({1, 1, 0.85f, 1}, {0, 0, 0.15f, 0}, {1, 0.95f, 0.6f, 0}))},
        {"particle/photo_photo.plist",
         with({"The camera's flash: a white glow over the screen for a moment.",
               {{"maxParticles", 30}, {"duration", 0.15f}, {"particleLifespan", 0.5f}, {"particleLifespanVariance", 0.1f},
                {"sourcePositionx", 320}, {"sourcePositiony", 480}, {"sourcePositionVariancex", 10}, {"sourcePositionVariancey", 10},
                {"startParticleSize", 900}, {"finishParticleSize", 1300}},
               "photo_flash.png"},
              colours({1, 1, 1, 0.9f}, none, {1, 1, 1, 0}))},
        {"particle/dress/change_dress.plist",
         with({"A trail of sparkles following its emitter while the dress changes.",
               {{"maxParticles", 80}, {"duration", 1.6f}, {"particleLifespan", 0.7f}, {"particleLifespanVariance", 0.2f},
                {"angleVariance", 180}, {"speed", 40}, {"speedVariance", 20}, {"sourcePositionVariancex", 6},
                {"sourcePositionVariancey", 6}, {"startParticleSize", 26}, {"startParticleSizeVariance", 10},
                {"finishParticleSize", 4}, {"rotationEnd", 180}, {"blendFuncSource", 770}, {"blendFuncDestination", 1}},
               "sparkle.png"},
              colours({1, 0.7f, 0.9f, 1}, {0, 0.3f, 0.1f, 0}, {1, 0.9f, 0.4f, 0}))},
        {"particle/dress/dress_deco.plist",
         with({"A burst of sparkles where a piece of clothing has just been put on.",
               {{"maxParticles", 60}, {"duration", 0.5f}, {"particleLifespan", 0.8f}, {"particleLifespanVariance", 0.3f},
                {"angle", 90}, {"angleVariance", 180}, {"speed", 140}, {"speedVariance", 60}, {"gravityy", -80},
                {"sourcePositionVariancex", 30}, {"sourcePositionVariancey", 30}, {"startParticleSize", 28},
                {"startParticleSizeVariance", 10}, {"finishParticleSize", 4}, {"blendFuncSource", 770},
                {"blendFuncDestination", 1}},
               "sparkle.png"},
              colours({1, 0.85f, 0.5f, 1}, {0, 0.3f, 0.5f, 0}, {1, 0.6f, 0.9f, 0}))},
    };
}

}  // namespace

void addPhotoArt(Manifest& m, const ArtContext& ctx) {
    m.addPicture("content/bg/photo1.png", garden);
    m.addPicture("content/bg/photo2.png", beach);
    m.addPicture("content/bg/photo3.png", stage);
    // "btn_bg_1" brings picture 3 to the front, "btn_bg_3" picture 1: each thumbnail shows its own.
    m.addPicture("ui/photo/thumb_1.png", [] { return thumbnail(stage); });
    m.addPicture("ui/photo/thumb_2.png", [] { return thumbnail(beach); });
    m.addPicture("ui/photo/thumb_3.png", [] { return thumbnail(garden); });
    m.addPicture("ui/photo/thumb_on.png", [] { return selectedMark(76, 100); });
    // `n` is captured by value, so each icon keeps its own number however late it is drawn.
    for (int n = 1; n <= 6; ++n) m.addPicture("ui/photo/effect_" + std::to_string(n) + ".png", [n] { return effectIcon(n); });
    m.addPicture("ui/photo/effect_on.png", [] { return selectedMark(76, 76); });
    m.addPicture("ui/photo/btn_bg.png", [] { return toolButton(rgb(0x29b6f6), iconPicture); });
    m.addPicture("ui/photo/btn_partical.png", [] { return toolButton(rgb(0xab47bc), iconSparkles); });
    m.addPicture("ui/photo/btn_camera.png", [] { return toolButton(rgb(0xf06292), iconCamera); });
    m.addPicture("ui/photo/picker.png", pickerPanel);
    m.addPicture("ui/photo/frame.png", photoFrame);
    m.addPicture("ui/photo/mat.png", photoMat);
    m.addPicture("ui/photo/btn_close.png", closeButton);
    // The download button's lambda refers to this font and does not copy it, so the font must live
    // until the Manifest has drawn the picture.
    const Font& font = ctx.font;
    m.addPicture("ui/photo/btn_download.png", [&font] { return downloadButton(font); });

    m.addPicture("particle/photo_dot.png", [] { return softDot(32); });
    m.addPicture("particle/photo_petal.png", petal);
    m.addPicture("particle/photo_star.png", glowStar);
    m.addPicture("particle/photo_heart.png", heartPicture);
    m.addPicture("particle/photo_flash.png", [] { return softDot(128); });
    m.addPicture("particle/dress/sparkle.png", fourPointStar);
    for (const auto& [path, emitter] : emitters()) {
        // A named copy is needed because a structured binding cannot be captured portably before
        // C++20. The lambda then holds its own Emitter, independent of the temporary list, which
        // is gone after the loop.
        const Emitter e = emitter;
        m.addFile(path, [e] { return plist(e); });
    }
}

}  // namespace assetgen
