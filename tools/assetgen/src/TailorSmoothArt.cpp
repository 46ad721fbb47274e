// The ironing step: the laundry-room wall, the ironing board, the fabric on it and its creased drape,
// the wet spots, the spray bottle's three frames, the iron and the particles' drops and steam.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "FabricPrint.h"
#include "Rng.h"
#include "TailorSewArt.h"

namespace assetgen::tailor {
namespace {

constexpr float kPi = 3.14159265358979f;

// 768 x 1136 so that the 640 x 960 design area stays covered; the design area starts at (64, 88).
Canvas drawLaundryRoom() {
    Canvas c(768, 1136, rgb(0xe1f5fe));
    for (float y = 0; y < 1136; y += 64)
        for (float x = (static_cast<int>(y) / 64 % 2) * 32.0f - 32; x < 768; x += 64)
            c.strokeRoundRect(x + 2, y + 2, 60, 60, 8, 2, withAlpha(rgb(0x81d4fa), 0.6f));
    // A window with a sky and a cloud, top left, and a shelf of bottles, top right.
    c.fillRoundRect(80, 110, 220, 200, 14, rgb(0xffffff));
    c.fillRoundRect(92, 122, 196, 176, 8, Paint::linear({0, 122}, rgb(0x4fc3f7), {0, 298}, rgb(0xb3e5fc)));
    c.fillRect(186, 122, 8, 176, kWhite);
    c.fillRect(92, 206, 196, 8, kWhite);
    for (const Point q : {Point{140, 170}, Point{162, 160}, Point{182, 172}}) c.fillCircle(q.x, q.y, 18, kWhite);
    c.fillRoundRect(470, 270, 250, 16, 6, rgb(0x8d6e63));
    const Color bottles[] = {rgb(0xef5350), rgb(0x66bb6a), rgb(0xffca28), rgb(0xab47bc)};
    for (int i = 0; i < 4; ++i) {
        const float x = 486 + static_cast<float>(i) * 58;
        c.fillRoundRect(x, 190, 42, 80, 12, bottles[i]);
        c.fillRect(x + 14, 174, 14, 18, shade(bottles[i], -0.3f));
        c.fillRoundRect(x + 8, 214, 26, 30, 6, withAlpha(kWhite, 0.8f));
    }
    // The floor.
    c.fillRect(0, 980, 768, 156, rgb(0xb0bec5));
    for (float x = 0; x < 768; x += 96) c.fillRect(x, 980, 3, 156, rgb(0x90a4ae));
    return c;
}

// 640 x 1060, upright with its point at the top; the fabric lies on the wide part.
Canvas drawIroningBoard() {
    Canvas c(640, 1060);
    Contour board;
    for (int i = 0; i <= 40; ++i) {  // the rounded point, from the right side over to the left
        const float a = static_cast<float>(i) / 40 * kPi;
        board.push_back({320 + std::cos(a) * 290, 300 - std::sin(a) * 280});
    }
    board.push_back({30, 1040});
    board.push_back({610, 1040});
    c.fill(shapes::translated(board, 0, 10), withAlpha(kBlack, 0.25f));
    c.fill(board, rgb(0x9e9e9e));
    const Contour cover = shapes::positive([&] {
        Contour inner;
        for (int i = 0; i <= 40; ++i) {
            const float a = static_cast<float>(i) / 40 * kPi;
            inner.push_back({320 + std::cos(a) * 276, 300 - std::sin(a) * 266});
        }
        inner.push_back({44, 1030});
        inner.push_back({596, 1030});
        return inner;
    }());
    c.fill(cover, rgb(0x80deea));
    // Small white flowers on the cover.
    Canvas flowers(640, 1060);
    for (float y = 50; y < 1040; y += 56) {
        for (float x = 40 + (static_cast<int>(y) / 56 % 2) * 28.0f; x < 620; x += 56) {
            for (int p = 0; p < 5; ++p) {
                const float a = static_cast<float>(p) * 2 * kPi / 5;
                flowers.fillCircle(x + std::cos(a) * 6, y + std::sin(a) * 6, 5, withAlpha(kWhite, 0.75f));
            }
            flowers.fillCircle(x, y, 3, rgb(0xfff59d));
        }
    }
    flowers.clipTo(Path{cover});
    c.draw(flowers, 0, 0);
    return c;
}

// A soft shade along the fabric's edges (the lower 540 x 540), laid over it.
Canvas drawClothShadow() {
    Canvas c(540, 640);
    const float top = 100;
    for (int i = 0; i < 14; ++i) {
        const float inset = static_cast<float>(i) * 2;
        c.strokeRect(inset, top + inset, 540 - 2 * inset, 540 - 2 * inset, 2, withAlpha(kBlack, 0.018f * static_cast<float>(14 - i)));
    }
    return c;
}

// A crease along `line`: widest in the middle, coming to a point at both ends.
Contour lens(const std::vector<Point>& line, float width) {
    Contour left, right;
    const size_t n = line.size();
    for (size_t i = 0; i < n; ++i) {
        const Point& a = line[i == 0 ? 0 : i - 1];
        const Point& b = line[i + 1 < n ? i + 1 : n - 1];
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-3f, std::hypot(dx, dy));
        const float half = 0.5f * width * std::sin(kPi * static_cast<float>(i) / static_cast<float>(n - 1));
        left.push_back({line[i].x - dy / len * half, line[i].y + dx / len * half});
        right.push_back({line[i].x + dy / len * half, line[i].y - dx / len * half});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return shapes::positive(left);
}

// The creased cover laid over the fabric: white with soft creases, evenly see-through. The iron's fade
// multiplies the drape by the picture's own alpha at each stamp, so every part of it must be partly
// transparent, creases too, or those parts would never go.
constexpr float kDrapeAlpha = 0.74f;

Canvas drawDrape() {
    Canvas c(640, 650);
    Rng rng(3101);
    Contour cloth;
    for (int i = 0; i < 96; ++i) {
        const float t = static_cast<float>(i) / 96;
        float x, y;
        if (t < 0.25f) x = 8 + t * 4 * 624, y = 30;
        else if (t < 0.5f) x = 632, y = 30 + (t - 0.25f) * 4 * 590;
        else if (t < 0.75f) x = 632 - (t - 0.5f) * 4 * 624, y = 620;
        else x = 8, y = 620 - (t - 0.75f) * 4 * 590;
        cloth.push_back({x + rng.uniform(-6, 6), y + rng.uniform(-6, 6)});
    }
    cloth = shapes::positive(cloth);
    Canvas folds(640, 650);
    folds.fill(cloth, rgb(0xfafafa));
    // Long soft wrinkles, mostly along one slant, each a shaded trough with a lit ridge beside it.
    for (int i = 0; i < 11; ++i) {
        const float x0 = rng.uniform(-60, 560), y0 = rng.uniform(60, 600);
        const float a = rng.uniform(-0.9f, -0.3f);
        const float len = rng.uniform(220, 420);
        const float bend = rng.uniform(-30, 30);
        std::vector<Point> fold;
        for (int k = 0; k <= 16; ++k) {
            const float t = static_cast<float>(k) / 16;
            const float s = t * len;
            const float off = bend * std::sin(t * kPi);
            fold.push_back({x0 + std::cos(a) * s - std::sin(a) * off, y0 + std::sin(a) * s + std::cos(a) * off});
        }
        folds.fill(lens(fold, 16), withAlpha(rgb(0xb0bec5), 0.55f));
        for (Point& q : fold) q.x += 7, q.y += 8;
        folds.fill(lens(fold, 9), withAlpha(kWhite, 0.95f));
    }
    folds.clipTo(Path{cloth});
    // Drawn opaque, laid down at one alpha.
    c.draw(folds, 0, 0, kDrapeAlpha);
    return c;
}

// A wet patch: a darker, bluish blob with a few drops.
Canvas drawWetSpot(int n) {
    Canvas c(150, 120);
    Rng rng(3200 + static_cast<uint64_t>(n));
    Contour blob;
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / 24;
        const float r = rng.uniform(0.78f, 1.0f);
        blob.push_back({75 + std::cos(a) * 64 * r, 60 + std::sin(a) * 48 * r});
    }
    c.fill(shapes::positive(blob), withAlpha(rgb(0x1565c0), 0.32f));
    for (int i = 0; i < 5; ++i) {
        const float x = rng.uniform(30, 120), y = rng.uniform(25, 95), r = rng.uniform(5, 9);
        c.fillCircle(x, y, r, withAlpha(rgb(0x0d47a1), 0.35f));
        c.fillCircle(x - r * 0.3f, y - r * 0.3f, r * 0.35f, withAlpha(kWhite, 0.8f));
    }
    return c;
}

// The spray bottle facing left; its nozzle is at (9, 31) of the picture (9, 199 from the bottom). Frame
// 2 and 3 press the trigger and puff.
Canvas drawSprayBottle(int frame) {
    Canvas c(130, 230);
    const Color body = rgb(0x4fc3f7), head = rgb(0xff7043);
    c.fillRoundRect(34, 92, 88, 134, 22, Paint::linear({34, 0}, shade(body, 0.25f), {122, 0}, shade(body, -0.15f)));
    c.fillRoundRect(46, 120, 52, 70, 10, withAlpha(kWhite, 0.85f));
    kit::heart(c, 72, 154, 26, rgb(0xf06292));
    c.fillRect(60, 66, 40, 30, shade(head, -0.2f));
    c.fill(shapes::positive({{6, 22}, {96, 14}, {110, 28}, {104, 70}, {52, 70}, {18, 42}}), head);
    c.fillRect(2, 26, 14, 10, rgb(0x455a64));
    const float press = static_cast<float>(frame - 1) * 6;
    c.fill(shapes::positive({{44, 66 - press * 0.3f}, {58, 66}, {52, 110 - press}, {38, 104 - press}}), rgb(0xffca28));
    if (frame > 1) {
        for (int i = 0; i < frame * 2; ++i) {
            const float y = 22 + static_cast<float>(i % 3) * 8, x = 4 + static_cast<float>(i / 3) * 4;
            c.fillCircle(x, y, 2.5f, withAlpha(rgb(0x81d4fa), 0.9f));
        }
    }
    return c;
}

// A teardrop: the round back of radius `r` around `centre`, narrowing to a point at `tip`.
Contour teardrop(Point tip, Point centre, float r) {
    const float dx = tip.x - centre.x, dy = tip.y - centre.y;
    const float d = std::hypot(dx, dy);
    const float toward = std::atan2(dy, dx);
    const float spread = std::acos(std::min(1.0f, r / d));  // where the sides leave the circle
    Contour out{tip};
    for (int i = 0; i <= 40; ++i) {
        const float a = toward + spread + (2 * kPi - 2 * spread) * static_cast<float>(i) / 40;
        out.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return shapes::positive(out);
}

// The iron, seen from above, pointing left: its hot tip at (22, 68) of the picture, the grip on the
// handle around (132, 58), the cord leaving at the back.
Canvas drawIron() {
    Canvas c(220, 240);
    c.polyline({{196, 150}, {206, 188}, {186, 206}, {170, 192}, {188, 180}, {210, 200}, {208, 238}}, 6, rgb(0x546e7a));
    const Contour plate = teardrop({14, 68}, {138, 96}, 72);
    c.fill(shapes::translated(plate, 4, 8), withAlpha(kBlack, 0.25f));
    c.fill(plate, Paint::linear({0, 24}, rgb(0xeceff1), {0, 168}, rgb(0x90a4ae)));
    const Contour body = teardrop({34, 70}, {140, 94}, 60);
    c.fill(body, Paint::linear({34, 0}, rgb(0xf48fb1), {200, 0}, rgb(0xec407a)));
    // The handle: a bar on two posts along the iron.
    c.fillRoundRect(78, 48, 118, 24, 12, rgb(0xad1457));
    c.fillRoundRect(84, 52, 106, 14, 7, rgb(0xf8bbd0));
    c.fillCircle(96, 76, 9, rgb(0xad1457));
    c.fillCircle(178, 76, 9, rgb(0xad1457));
    c.fillCircle(150, 124, 14, rgb(0xfff59d));
    c.strokeCircle(150, 124, 14, 3, rgb(0xad1457));
    c.line({150, 124}, {150, 113}, 3, rgb(0xad1457));
    c.fillCircle(22, 68, 5, withAlpha(rgb(0xff7043), 0.9f));
    return c;
}

Canvas drawDrop() {
    Canvas c(16, 16);
    c.fillCircle(8, 8, 7, Paint::radial({6, 6}, 8, kWhite, withAlpha(rgb(0x4fc3f7), 0.8f)));
    return c;
}

Canvas drawSteam() {
    Canvas c(48, 48);
    c.fillCircle(24, 24, 22, Paint::radial({24, 24}, 22, withAlpha(kWhite, 0.9f), withAlpha(kWhite, 0.0f)));
    return c;
}

}  // namespace

void addSmoothArt(Manifest& m, const ArtContext&) {
    m.addPicture("content/bg/tailor/smooth_bg.jpg", drawLaundryRoom);
    m.addPicture("content/tailor/smooth/smooth_table.png", drawIroningBoard);
    for (int n = 1; n <= 6; ++n) {
        m.addPicture("content/tailor/smooth/material/cloth_" + std::to_string(n) + ".png", [n] { return drawFabric(n, 540, 540); });
    }
    m.addPicture("content/tailor/smooth/cloth_shadow.png", drawClothShadow);
    m.addPicture("content/tailor/smooth/cloth_drape.png", drawDrape);
    for (int n = 1; n <= 4; ++n) {
        m.addPicture("content/tailor/smooth/water_" + std::to_string(n) + ".png", [n] { return drawWetSpot(n); });
    }
    for (int n = 1; n <= 3; ++n) {
        m.addPicture("content/tailor/smooth/spray_" + std::to_string(n) + ".png", [n] { return drawSprayBottle(n); });
    }
    m.addPicture("content/tailor/smooth/iron.png", drawIron);
    m.addPicture("particle/spray_water.png", drawDrop);
    m.addPicture("particle/iron_hot_air.png", drawSteam);
}

}  // namespace assetgen::tailor
