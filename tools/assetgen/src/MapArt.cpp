// The town map: a street of five shops (tailor, bags, dresses, cards, photo) with the park, the cafe and
// the road between them, and the three foreground pieces the map lays over it.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "ArtKit.h"
#include "CharacterAtlas.h"
#include "CharacterFigure.h"
#include "Families.h"
#include "Rng.h"

namespace assetgen {
namespace {

constexpr int kMapW = 2640;
constexpr int kMapH = 1136;
// Pixel rows count from the top, so the larger kerb and road values lie further down the picture,
// nearer the viewer.
constexpr float kGround = 700.0f;  // where the shop fronts meet the pavement
constexpr float kKerb = 880.0f;
constexpr float kRoad = 896.0f;

using Decor = std::function<void(Canvas&, float x, float y, float w, float h)>;

struct Shop {
    // Left edge, width and the y of the wall's upper edge; the wall runs from there down to
    // kGround.
    float x, w, top;
    Color wall, roof, awningA, awningB;
    std::string sign;
    bool gable;
    float signY;  // centre of the sign board; above the roof where a character stands in front
    Decor window;
};

void cloud(Canvas& c, float x, float y, float s) {
    const Color white = withAlpha(kWhite, 0.95f);
    // The puffs form one path with a single fill, rather than four translucent fills on top of one
    // another. The given x is the centre of the left puff, not of the cloud: at scale 1 the cloud
    // spans x - 36 to x + 128.
    Path blob{shapes::circle(x, y, 36 * s), shapes::circle(x + 40 * s, y - 18 * s, 46 * s),
              shapes::circle(x + 90 * s, y, 38 * s), shapes::roundRect(x - 30 * s, y, 150 * s, 34 * s, 17 * s)};
    c.fill(blob, white);
}

// The foot of the trunk stands on the given ground line and all sizes grow upwards from it with s;
// at scale 1 the crown ends 232 above the ground.
void tree(Canvas& c, float x, float ground, float s) {
    c.fillRoundRect(x - 12 * s, ground - 120 * s, 24 * s, 120 * s, 8 * s, rgb(0x8d6e63));
    Path crown{shapes::circle(x, ground - 170 * s, 62 * s), shapes::circle(x - 50 * s, ground - 130 * s, 44 * s),
               shapes::circle(x + 50 * s, ground - 130 * s, 44 * s)};
    c.fill(crown, Paint::linear({0, ground - 230 * s}, rgb(0x7fd36b), {0, ground - 90 * s}, rgb(0x3f9b45)));
    // Blossom offsets from the foot of the tree, scaled like the crown so they stay inside it.
    for (const auto& [dx, dy] : {std::pair{-30.0f, -180.0f}, {20.0f, -150.0f}, {-5.0f, -120.0f}}) {
        c.fillCircle(x + dx * s, ground + dy * s, 7 * s, rgb(0xff6f91));
    }
}

void lamp(Canvas& c, float x, float ground) {
    c.fillRect(x - 5, ground - 210, 10, 210, rgb(0x455a64));
    c.fillRoundRect(x - 14, ground - 14, 28, 14, 4, rgb(0x37474f));
    c.fillEllipse(x, ground - 226, 22, 24, Paint::radial({x, ground - 230}, 26, rgb(0xfffde7), rgb(0xffe082)));
    c.fillRoundRect(x - 20, ground - 206, 40, 8, 4, rgb(0x37474f));
}

// Takes five numbers from the generator, so adding, removing or moving a pot changes the flowers
// of every pot drawn after it.
void flowerPot(Canvas& c, float x, float ground, Rng& rng) {
    c.fill(shapes::positive({{x - 26, ground - 44}, {x + 26, ground - 44}, {x + 18, ground}, {x - 18, ground}}), rgb(0xd8794f));
    for (int i = 0; i < 5; ++i) {
        const float fx = x - 22 + static_cast<float>(i) * 11;
        // The blossoms sit 56 to 72 above the ground, clear of the pot's rim at 44.
        const float fy = ground - 56 - rng.uniform(0, 16);
        c.line({fx, ground - 44}, {fx, fy}, 3, rgb(0x43a047));
        const Color petal = i % 2 ? rgb(0xff80ab) : rgb(0xfff176);
        c.fill(shapes::star(fx, fy, 9, 5, 5), petal);
        c.fillCircle(fx, fy, 3, rgb(0xff9800));
    }
}

// All parts are fractions of h below the top y, except the stand's thin strokes. The pole begins
// at 0.55 h, behind the dress, whose hem is at 0.6 h, so no gap shows between them.
void mannequin(Canvas& c, float cx, float y, float h, Color dress) {
    c.fillRect(cx - 3, y + h * 0.55f, 6, h * 0.38f, rgb(0x6d4c41));
    c.fillRoundRect(cx - h * 0.12f, y + h * 0.92f, h * 0.24f, 6, 3, rgb(0x6d4c41));
    c.fillEllipse(cx, y + h * 0.06f, h * 0.05f, h * 0.05f, rgb(0x8d6e63));
    c.fill(shapes::positive({{cx - h * 0.12f, y + h * 0.1f}, {cx + h * 0.12f, y + h * 0.1f}, {cx + h * 0.08f, y + h * 0.3f},
                             {cx + h * 0.2f, y + h * 0.6f}, {cx - h * 0.2f, y + h * 0.6f}, {cx - h * 0.08f, y + h * 0.3f}}),
           dress);
}

// Stands on the given bottom line, so callers pass the height of a shelf or table. The handle is
// drawn first and the body hides its lower half; with the handle the bag is a little taller than
// it is wide.
void handbag(Canvas& c, float cx, float bottom, float w, Color color) {
    const float h = w * 0.7f;
    c.strokeEllipse(cx, bottom - h, w * 0.3f, w * 0.32f, w * 0.07f, shade(color, -0.35f));
    c.fillRoundRect(cx - w * 0.5f, bottom - h, w, h, w * 0.18f, color);
    c.fillRoundRect(cx - w * 0.5f, bottom - h, w, h * 0.35f, w * 0.14f, shade(color, 0.2f));
    c.fillCircle(cx, bottom - h * 0.62f, w * 0.07f, rgb(0xffd54f));
}

void greetingCard(Canvas& c, float cx, float cy, float w, float turn, Color back, Color heart) {
    c.fill(shapes::rotated(shapes::roundRect(cx - w * 0.5f, cy - w * 0.65f, w, w * 1.3f, w * 0.08f), cx, cy, turn), back);
    kit::heart(c, cx, cy, w * 0.55f, heart);
}

// The wooden border takes 6 on every side, so a frame has to be larger than 12 both ways to show a
// picture.
void frame(Canvas& c, float x, float y, float w, float h, Color picture) {
    c.fillRect(x, y, w, h, rgb(0x8d6e63));
    c.fillRect(x + 6, y + 6, w - 12, h - 12, picture);
    c.fill(shapes::positive({{x + 6, y + h - 6}, {x + w * 0.45f, y + h * 0.45f}, {x + w - 6, y + h - 6}}), rgb(0x66bb6a));
    c.fillCircle(x + w * 0.7f, y + h * 0.3f, w * 0.1f, rgb(0xffee58));
}

void camera(Canvas& c, float cx, float cy, float w) {
    const float h = w * 0.62f;
    c.fillRoundRect(cx - w * 0.5f, cy - h * 0.5f, w, h, w * 0.1f, rgb(0x37474f));
    c.fillRoundRect(cx - w * 0.35f, cy - h * 0.72f, w * 0.28f, h * 0.26f, 4, rgb(0x455a64));
    // The lens is built from the largest disc to the smallest; another order would hide the inner
    // ones.
    c.fillCircle(cx, cy, h * 0.36f, rgb(0x90a4ae));
    c.fillCircle(cx, cy, h * 0.24f, rgb(0x263238));
    c.fillCircle(cx - h * 0.08f, cy - h * 0.08f, h * 0.07f, withAlpha(kWhite, 0.7f));
}

void awning(Canvas& c, float x, float y, float w, Color a, Color b) {
    // About one stripe per 40 pixels, at least four. A width of 376 gives 9 stripes of 41.8, so
    // they always fill the width exactly.
    const int stripes = std::max(4, static_cast<int>(w / 40.0f));
    const float sw = w / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const Color col = i % 2 ? b : a;
        const float sx = x + static_cast<float>(i) * sw;
        // Half a pixel more on the right lets neighbouring stripes overlap, which avoids thin gaps
        // at fractional edges.
        c.fill(shapes::positive({{sx + sw * 0.1f, y}, {sx + sw * 0.9f + 0.5f, y}, {sx + sw + 0.5f, y + 46}, {sx, y + 46}}), col);
        // A rounded flap under each stripe in its own colour makes the scalloped hem, which ends
        // 60 below y.
        c.fillEllipse(sx + sw * 0.5f, y + 46, sw * 0.5f + 0.3f, 14, col);
    }
}

// Paints from back to front: shadow, wall, roof, sign, awning, window, door. Heights are measured
// from the wall's top or from kGround, so a change of top mostly stretches the window; the sign
// has its own height.
void drawShop(Canvas& c, const Font& font, const Shop& s) {
    const float h = kGround - s.top;
    c.fillRect(s.x + 10, s.top + 14, s.w, h - 14, withAlpha(kBlack, 0.12f));
    c.fillRect(s.x, s.top, s.w, h, Paint::linear({0, s.top}, shade(s.wall, 0.12f), {0, kGround}, shade(s.wall, -0.08f)));
    for (float y = s.top + 30; y < kGround; y += 30) c.fillRect(s.x, y, s.w, 2, withAlpha(shade(s.wall, -0.25f), 0.25f));
    if (s.gable) {
        c.fill(shapes::positive({{s.x - 24, s.top + 6}, {s.x + s.w * 0.5f, s.top - 120}, {s.x + s.w + 24, s.top + 6}}), s.roof);
        // The round attic window appears when the sign hangs on the wall. The tailor's sign at 170
        // is above its wall top of 250 and takes that place; the card shop's at 303 is below 240,
        // so it gets the window.
        if (s.signY > s.top) {
            c.fillCircle(s.x + s.w * 0.5f, s.top - 50, 26, rgb(0xfffde7));
            c.strokeCircle(s.x + s.w * 0.5f, s.top - 50, 26, 6, shade(s.roof, -0.25f));
        }
    } else {
        c.fillRect(s.x - 14, s.top - 30, s.w + 28, 36, s.roof);
        c.fillRect(s.x - 14, s.top + 2, s.w + 28, 8, shade(s.roof, -0.25f));
    }
    // Sign board with the shop's word; a board above the roof stands on two posts.
    const float sw = s.w * 0.8f;
    const float sx = s.x + (s.w - sw) * 0.5f;
    // The board is 78 tall, so half of that above signY gives its upper edge.
    const float sy = s.signY - 39;
    if (s.signY < s.top) {
        // Posts begin 60 below the board's upper edge, hidden by the board painted next, and end
        // at the wall's top. For the tailor they run from 191 to 250.
        for (float px : {sx + sw * 0.2f, sx + sw * 0.8f - 10}) c.fillRect(px, sy + 60, 10, s.top - sy - 60, rgb(0x616161));
    }
    c.fillRoundRect(sx + 4, sy + 6, sw, 78, 18, withAlpha(kBlack, 0.2f));
    c.fillRoundRect(sx, sy, sw, 78, 18, kWhite);
    c.strokeRoundRect(sx, sy, sw, 78, 18, 6, s.roof);
    kit::label(c, font, s.sign, 54, s.x + s.w * 0.5f, s.signY, shade(s.roof, -0.2f), kTransparent, 0, sw - 30);
    // The awning ends at top + 182, just above the window's white frame at top + 192.
    awning(c, s.x - 8, s.top + 122, s.w + 16, s.awningA, s.awningB);
    // Shop window with its goods, door beside it.
    const float wy = s.top + 200;
    // The pane takes what is left above the sill: 210 for a top of 250, 130 for a top of 330. The
    // top has to stay well above 460, where nothing would remain.
    const float wh = kGround - wy - 40;
    // The pane starts 18 from the left and the door ends 16 from the right. At the narrowest shop,
    // 232, the pane ends at 152.6 and the door starts at 155.7; below about 212 they would
    // overlap.
    const float ww = s.w * 0.58f;
    const float wx = s.x + 18;
    c.fillRect(wx - 8, wy - 8, ww + 16, wh + 16, rgb(0xffffff));
    c.fillRect(wx, wy, ww, wh, Paint::linear({0, wy}, rgb(0xe3f6ff), {0, wy + wh}, rgb(0xb3e5fc)));
    // A shop may have no goods; calling an empty std::function would throw.
    if (s.window) s.window(c, wx, wy, ww, wh);
    // The slanted glare goes over the goods, so they appear to be behind glass.
    c.fill(shapes::positive({{wx + ww * 0.1f, wy}, {wx + ww * 0.3f, wy}, {wx + ww * 0.05f, wy + wh * 0.5f}, {wx, wy + wh * 0.4f}}),
           withAlpha(kWhite, 0.35f));
    c.fillRect(wx - 12, kGround - 40, ww + 24, 14, shade(s.wall, -0.3f));
    const float dw = s.w * 0.26f;
    const float dx = s.x + s.w - dw - 16;
    // The door frame reaches 6 below kGround; the pavement painted afterwards covers that strip.
    c.fillRoundRect(dx - 6, kGround - 230, dw + 12, 236, 20, kWhite);
    c.fillRoundRect(dx, kGround - 224, dw, 224, 16, shade(s.roof, -0.1f));
    c.fillRect(dx + dw * 0.2f, kGround - 200, dw * 0.6f, 80, withAlpha(rgb(0xe3f6ff), 0.9f));
    c.fillCircle(dx + dw * 0.8f, kGround - 110, 6, rgb(0xffd54f));
}

// The park at the west end: board and trees stand behind the pavement, the fountain on it.
void parkBack(Canvas& c, const Font& font) {
    // Welcome board on two posts.
    c.fillRect(150, 430, 16, 270, rgb(0x8d6e63));
    c.fillRect(384, 430, 16, 270, rgb(0x8d6e63));
    c.fillRoundRect(110, 380, 330, 120, 24, rgb(0xffb74d));
    c.fillRoundRect(122, 392, 306, 96, 18, rgb(0xfff3e0));
    // The width limit of 290 keeps the text within the inner panel, which is 306 wide.
    kit::label(c, font, "Fashion Town", 50, 275, 440, rgb(0xe91e63), kWhite, 3, 290);
    // The trunks end slightly below kGround so that the pavement, painted later, cuts them off
    // cleanly.
    tree(c, 60, kGround + 6, 1.1f);
    tree(c, 470, kGround + 4, 0.9f);
}

// Has to follow the pavement, which would otherwise cover the basin and the pots.
void parkFront(Canvas& c, Rng& rng) {
    c.fillEllipse(275, 800, 120, 30, rgb(0x90a4ae));
    c.fillEllipse(275, 792, 106, 22, rgb(0x81d4fa));
    c.fillRect(265, 720, 20, 72, rgb(0xb0bec5));
    for (float dx : {-40.0f, 0.0f, 40.0f}) {
        // Each jet rises from 720 to 690 and falls to 780, 40 to the left, straight down or 40 to
        // the right.
        c.polyline({{275, 720}, {275 + dx * 0.5f, 690}, {275 + dx, 780}}, 6, withAlpha(rgb(0x4fc3f7), 0.8f));
    }
    // The bowl's rim comes after the jets to hide where they start.
    c.fillEllipse(275, 718, 34, 10, rgb(0xb0bec5));
    flowerPot(c, 80, 860, rng);
    flowerPot(c, 460, 860, rng);
}

// The returned painter receives the pane's rectangle from drawShop and places its goods by
// fractions of it, so the same goods fit a pane of another size.
Decor tailorWindow() {
    return [](Canvas& c, float x, float y, float w, float h) {
        mannequin(c, x + w * 0.3f, y + 10, h - 20, rgb(0xce93d8));
        mannequin(c, x + w * 0.72f, y + 30, h - 40, rgb(0x80cbc4));
        for (int i = 0; i < 3; ++i) c.fillCircle(x + w * (0.2f + 0.3f * i), y + h - 16, 14, i == 1 ? rgb(0xffab91) : rgb(0x90caf9));
    };
}

Decor bagWindow() {
    return [](Canvas& c, float x, float y, float w, float h) {
        c.fillRect(x, y + h * 0.5f, w, 8, rgb(0xbcaaa4));
        // The first two bags stand on the shelf, whose upper edge is at half height; the third
        // stands near the bottom of the pane.
        handbag(c, x + w * 0.3f, y + h * 0.5f, w * 0.36f, rgb(0xe91e63));
        handbag(c, x + w * 0.72f, y + h * 0.5f, w * 0.3f, rgb(0x7e57c2));
        handbag(c, x + w * 0.5f, y + h - 12, w * 0.4f, rgb(0xffa000));
    };
}

Decor dressWindow() {
    return [](Canvas& c, float x, float y, float w, float h) {
        c.fillRect(x + 8, y + 24, w - 16, 6, rgb(0x8d6e63));
        const Color colors[] = {rgb(0xf06292), rgb(0x4fc3f7), rgb(0xffd54f)};
        for (int i = 0; i < 3; ++i) {
            const float cx = x + w * (0.2f + 0.3f * static_cast<float>(i));
            c.line({cx, y + 26}, {cx, y + 46}, 3, rgb(0x8d6e63));
            // Shoulders and waist sit at fixed distances below the rail, and the hem 30 above the
            // bottom, so the pane must be taller than 120. The dress shop's is 240.
            c.fill(shapes::positive({{cx - 18, y + 46}, {cx + 18, y + 46}, {cx + 14, y + 90}, {cx + 40, y + h - 30},
                                     {cx - 40, y + h - 30}, {cx - 14, y + 90}}),
                   colors[i]);
            c.fillRect(cx - 15, y + 88, 30, 8, kWhite);
        }
    };
}

Decor cardWindow() {
    return [](Canvas& c, float x, float y, float w, float h) {
        greetingCard(c, x + w * 0.25f, y + h * 0.35f, w * 0.26f, -0.2f, rgb(0xfffde7), rgb(0xe53935));
        greetingCard(c, x + w * 0.62f, y + h * 0.3f, w * 0.26f, 0.15f, rgb(0xe1f5fe), rgb(0xff4081));
        greetingCard(c, x + w * 0.45f, y + h * 0.75f, w * 0.26f, 0.05f, rgb(0xf3e5f5), rgb(0xab47bc));
    };
}

// The frames hang in the upper half and the camera sits below them, centred at three quarters of
// the height.
Decor photoWindow() {
    return [](Canvas& c, float x, float y, float w, float h) {
        frame(c, x + w * 0.1f, y + 20, w * 0.35f, h * 0.4f, rgb(0xb3e5fc));
        frame(c, x + w * 0.55f, y + 40, w * 0.35f, h * 0.3f, rgb(0xffe0b2));
        camera(c, x + w * 0.5f, y + h * 0.75f, w * 0.45f);
    };
}

Decor cafeWindow() {
    return [](Canvas& c, float x, float y, float w, float h) {
        for (int i = 0; i < 3; ++i) {
            const float cx = x + w * (0.22f + 0.28f * static_cast<float>(i));
            c.fillEllipse(cx, y + h * 0.7f, 26, 8, kWhite);
            // Cup, handle and coffee are all placed from the saucer's height, 0.7 of the pane, so
            // they move together.
            c.fillRoundRect(cx - 18, y + h * 0.7f - 36, 36, 36, 8, rgb(0xffffff));
            c.strokeCircle(cx + 22, y + h * 0.7f - 20, 9, 5, kWhite);
            c.fillEllipse(cx, y + h * 0.7f - 36, 16, 5, rgb(0x8d6e63));
        }
        c.fillRoundRect(x + w * 0.2f, y + 20, w * 0.6f, h * 0.3f, 10, rgb(0x4e342e));
        c.fillCircle(x + w * 0.5f, y + 20 + h * 0.15f, h * 0.08f, rgb(0xffccbc));
    };
}

// Paints strictly from far to near: sky, hills, shops, pavement, road, then the things standing on
// the pavement. Later layers hide the untidy lower edges of earlier ones, so moving a step changes
// what is visible.
Canvas drawMap(const Font& font) {
    Canvas c(kMapW, kMapH);
    // The fixed seed keeps the map the same from run to run. Clouds, hills and pots share the
    // generator, so one more draw early on alters everything random after it.
    Rng rng(1109);
    c.fillRect(0, 0, kMapW, 620, Paint::linear({0, 0}, rgb(0x7ec8f5), {0, 620}, rgb(0xe1f5fe)));
    c.fillCircle(2480, 120, 110, withAlpha(rgb(0xfff59d), 0.35f));
    c.fillCircle(2480, 120, 62, rgb(0xffee58));
    // Clouds are 290 apart and shift by at most 40, so they stay spread over the whole width.
    for (int i = 0; i < 9; ++i) cloud(c, 120 + static_cast<float>(i) * 290 + rng.uniform(-40, 40), rng.uniform(60, 200), rng.uniform(0.7f, 1.2f));
    for (int i = 0; i < 8; ++i) {
        const float hx = static_cast<float>(i) * 380 + rng.uniform(-60, 60);
        c.fillEllipse(hx, 600, rng.uniform(260, 360), rng.uniform(150, 220), i % 2 ? rgb(0xa5d6a7) : rgb(0x9ccc65));
    }
    // Covers the lower halves of the hills and the end of the sky at 620.
    c.fillRect(0, 560, kMapW, kGround - 560, rgb(0x8bc34a));

    // Signs on the wall are centred 63 below its top (300 gives 363), so the board ends at top +
    // 102, above the awning at top + 122. Signs with a smaller y than the top stand on posts.
    const std::vector<Shop> shops = {
        {500, 360, 250, rgb(0xd7c4f0), rgb(0x7e57c2), rgb(0x9575cd), kWhite, "Tailor", true, 170, tailorWindow()},
        {874, 232, 300, rgb(0xffc1d9), rgb(0xe91e63), rgb(0xf06292), kWhite, "Bags", false, 363, bagWindow()},
        {1126, 364, 220, rgb(0xffe0b2), rgb(0xef6c00), rgb(0xff8a65), rgb(0xfff3e0), "Dresses", false, 145, dressWindow()},
        {1506, 250, 330, rgb(0xc8e6c9), rgb(0x388e3c), rgb(0x66bb6a), kWhite, "Cafe", false, 393, cafeWindow()},
        {1772, 336, 240, rgb(0xfff59d), rgb(0xd32f2f), rgb(0xef5350), kWhite, "Cards", true, 303, cardWindow()},
        {2118, 284, 230, rgb(0xb3e5fc), rgb(0x1976d2), rgb(0x42a5f5), kWhite, "Photo", false, 88, photoWindow()},
    };
    for (const Shop& s : shops) drawShop(c, font, s);
    parkBack(c, font);
    tree(c, 2470, kGround + 4, 1.0f);
    tree(c, 2590, kGround + 8, 1.2f);

    // Pavement, kerb and road.
    c.fillRect(0, kGround, kMapW, kKerb - kGround, Paint::linear({0, kGround}, rgb(0xf3e5d0), {0, kKerb}, rgb(0xe6d2b5)));
    for (float x = 0; x < kMapW; x += 88) c.fillRect(x, kGround, 3, kKerb - kGround, withAlpha(rgb(0xc9b28f), 0.6f));
    c.fillRect(0, 790, kMapW, 3, withAlpha(rgb(0xc9b28f), 0.6f));
    c.fillRect(0, kKerb, kMapW, kRoad - kKerb, rgb(0xeceff1));
    c.fillRect(0, kRoad, kMapW, kMapH - kRoad, Paint::linear({0, kRoad}, rgb(0x90a4ae), {0, kMapH}, rgb(0x78909c)));
    // The last dash starts at 2240 and ends at 2350, leaving the road free before the crossing at
    // 2420.
    for (float x = 40; x < 2340; x += 200) c.fillRoundRect(x, 1040, 110, 14, 7, withAlpha(kWhite, 0.85f));
    // The six stripes end at 2622, inside the map's width of 2640.
    for (int i = 0; i < 6; ++i) c.fillRect(2420 + static_cast<float>(i) * 36, kRoad + 20, 22, 200, withAlpha(kWhite, 0.8f));
    parkFront(c, rng);
    // The first four lamps stand in front of the gaps between buildings: 870 lies between the
    // tailor's wall ending at 860 and the bag shop starting at 874.
    for (float x : {870.0f, 1500.0f, 1766.0f, 2114.0f, 2400.0f}) lamp(c, x, 812);
    for (float x : {560.0f, 1150.0f, 1460.0f, 1810.0f, 2150.0f}) flowerPot(c, x, 760, rng);
    return c;
}

// Tailor's counter: the tailor stands behind it, its top at the bottom of the tailor's tap area.
Canvas drawClothesCounter(const Font& font) {
    Canvas c(360, 320);
    c.fillRect(10, 70, 340, 250, Paint::linear({0, 70}, rgb(0xa1887f), {0, 320}, rgb(0x6d4c41)));
    for (float x = 40; x < 340; x += 60) c.fillRect(x, 84, 4, 236, withAlpha(rgb(0x4e342e), 0.3f));
    c.fillRoundRect(0, 50, 360, 28, 8, rgb(0xd7ccc8));
    // Sewing machine on the left, fabric rolls on the right.
    c.fillRoundRect(16, 6, 110, 22, 8, rgb(0xec407a));
    c.fillRoundRect(16, 6, 28, 48, 8, rgb(0xec407a));
    c.fillRoundRect(10, 42, 124, 14, 6, rgb(0xad1457));
    c.fillRect(104, 28, 8, 18, rgb(0x9e9e9e));
    c.fillCircle(42, 18, 10, rgb(0xfce4ec));
    const Color rolls[] = {rgb(0x4fc3f7), rgb(0xffd54f), rgb(0x81c784)};
    for (int i = 0; i < 3; ++i) c.fillRoundRect(250 + static_cast<float>(i) * 34, 14, 30, 38, 8, rolls[i]);
    c.fillRoundRect(110, 150, 140, 60, 14, rgb(0xfff8e1));
    kit::label(c, font, "Sew", 36, 180, 180, rgb(0x6d4c41));
    return c;
}

// The bag table in the foreground; the bag seller stands behind its middle-right.
Canvas drawBagTable(const Font& font) {
    Canvas c(1060, 330);
    c.fillRect(20, 120, 1020, 210, Paint::linear({0, 120}, rgb(0xf8bbd0), {0, 330}, rgb(0xf06292)));
    // The ellipses are centred on the picture's lower edge, so just their upper halves show, as a
    // scalloped hem.
    for (float x = 20; x < 1040; x += 60) c.fillEllipse(x + 30, 330, 30, 16, rgb(0xfce4ec));
    c.fillRoundRect(0, 104, 1060, 28, 10, rgb(0xfce4ec));
    const Color bags[] = {rgb(0x7e57c2), rgb(0xffa000), rgb(0x26a69a), rgb(0xe53935), rgb(0x42a5f5)};
    // The wide gap between 560 and 1000 is room for the seller. The preview puts this table at x =
    // 100 and her spot at 986, which is 886 here.
    const float xs[] = {120, 260, 400, 560, 1000};
    // The bottom line of 110 lies inside the table top, which starts at 104.
    for (int i = 0; i < 5; ++i) handbag(c, xs[i], 110, 90, bags[i]);
    c.fillRoundRect(360, 190, 300, 80, 20, kWhite);
    kit::label(c, font, "Bag Table", 44, 510, 230, rgb(0xc2185b), kTransparent, 0, 270);
    return c;
}

// The card table between the dress shop and the card seller.
Canvas drawCardTable(const Font& font) {
    Canvas c(380, 250);
    c.fillRect(20, 96, 340, 154, Paint::linear({0, 96}, rgb(0xfff176), {0, 250}, rgb(0xfbc02d)));
    c.fillRoundRect(0, 80, 380, 24, 8, rgb(0xfffde7));
    // A card 60 wide is 78 tall, so a centre at 44 puts its lower edge at 83, just over the table
    // top at 80.
    greetingCard(c, 80, 44, 60, -0.2f, rgb(0xffffff), rgb(0xe53935));
    greetingCard(c, 190, 40, 60, 0.0f, rgb(0xe1f5fe), rgb(0xff4081));
    greetingCard(c, 300, 44, 60, 0.2f, rgb(0xf3e5f5), rgb(0xab47bc));
    kit::label(c, font, "Cards", 48, 190, 172, rgb(0xd32f2f), kWhite, 3);
    return c;
}

// Where the map puts its pieces and hot spots (map points, y up), for the preview only.
struct Spot {
    const char* look;
    float cx, cy, w, h;
};
constexpr Spot kSpots[] = {{"tailor", 676, 760, 130, 280}, {"bag", 986, 340, 130, 440}, {"dress", 1310, 690, 105, 490},
                           {"card", 1940, 365, 175, 560},  {"photo", 2240, 695, 110, 610}};
// Listed in the same order as kSpots, because one tag indexes both; a new character needs an entry
// in each.
constexpr Point kRoots[] = {{676, 425}, {986, -130}, {1295, 385}, {1845, -25}, {2210, 300}};

Canvas drawMapPreview(const Font& font, const CharacterAtlas& atlas) {
    Canvas c = drawMap(font);
    auto figure = [&](int tag) {
        for (const auto& page : atlas.pages) {
            if (page.look != kSpots[tag].look) continue;
            // The photo character is shown at 0.55 of its size; the rest keep theirs.
            const float skeletonScale = tag == 4 ? 0.55f : 1.0f;
            Point feet;
            const Canvas f = drawCharacterFigure(atlas, page, feet);
            // Place the figure's feet where the skeleton puts them, at the skeleton's scale.
            const float fx = kRoots[tag].x + page.feetX * skeletonScale;
            // Map points count upwards and canvas rows downwards, so y is taken from the map's
            // height.
            const float fy = static_cast<float>(kMapH) - (kRoots[tag].y + page.feetY * skeletonScale);
            // Sizes are cut to whole pixels, and each target pixel is copied from the nearest
            // source pixel up and left of its place.
            Canvas scaled(static_cast<int>(f.width() * skeletonScale), static_cast<int>(f.height() * skeletonScale));
            for (int y = 0; y < scaled.height(); ++y) {
                for (int x = 0; x < scaled.width(); ++x) {
                    const Color p = f.pixel(static_cast<int>(x / skeletonScale), static_cast<int>(y / skeletonScale));
                    scaled.fillRect(static_cast<float>(x), static_cast<float>(y), 1, 1, p);
                }
            }
            // The feet were found at full size, so their offset is scaled as well before it is
            // taken off.
            c.draw(scaled, static_cast<int>(fx - feet.x * skeletonScale), static_cast<int>(fy - feet.y * skeletonScale));
        }
    };
    auto piece = [&](const Canvas& p, float x, float y) {
        // The position is the piece's lower left corner, counted upwards. The card table at y =
        // 97, 250 tall, has its top at row 1136 - 97 - 250 = 789.
        c.draw(p, static_cast<int>(x), kMapH - static_cast<int>(y) - p.height());
    };
    // The order gives the depth: these three go behind the tables, while the bag and card sellers
    // come after the card table and counter but before the bag table.
    figure(0);
    figure(2);
    figure(4);
    piece(drawCardTable(font), 1402, 97);
    // The counter's top lands at row 1136 - 350 - 320 = 466 and its board 50 lower, at 516. The
    // tailor's tap area also ends at 516, so moving either one breaks the match.
    piece(drawClothesCounter(font), 500, 350);
    figure(1);
    figure(3);
    piece(drawBagTable(font), 100, 29);
    for (const Spot& s : kSpots) {
        // The spot's y is its centre, counted upwards: the tailor's box starts at row 1136 - 760 -
        // 140 = 236.
        c.strokeRect(s.cx - s.w * 0.5f, static_cast<float>(kMapH) - s.cy - s.h * 0.5f, s.w, s.h, 4, rgb(0xff1744));
    }
    return c;
}

}  // namespace

void addMapArt(Manifest& m, const ArtContext& ctx) {
    const Font& font = ctx.font;
    // The pictures are drawn when the manifest is written, so the font in the context must outlive
    // this call.
    m.addPicture("content/bg/map.png", [&font] { return drawMap(font); });
    m.addPicture("content/bg/map/makecloes.png", [&font] { return drawClothesCounter(font); });
    m.addPicture("content/bg/map/makebag.png", [&font] { return drawBagTable(font); });
    m.addPicture("content/bg/map/makecard.png", [&font] { return drawCardTable(font); });
}

void addMapPreview(Manifest& m, const ArtContext& ctx) {
    // Shared ownership keeps the atlas alive in the stored function after this one returns, and
    // lets that function be copied, as std::function requires.
    auto atlas = std::make_shared<CharacterAtlas>();
    std::string error;
    if (!atlas->load((ctx.dataDir / "character-atlas.txt").string(), error)) {
        // A bad atlas adds no preview, but the fault is counted in the result of writeAll while
        // the other entries are still made.
        m.reportError(error);
        return;
    }
    const Font& font = ctx.font;
    m.addPicture("preview-map.png", [&font, atlas] { return drawMapPreview(font, *atlas); });
}

}  // namespace assetgen
