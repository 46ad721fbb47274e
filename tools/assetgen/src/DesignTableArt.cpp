// What the two design tables share or set around their piece: the room backgrounds, the table, the trays of
// the category bar and the item strip, the bag table's category buttons, the hints' pictures and the
// pictures of the finger and sticker particles.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "DesignArt.h"
#include "Families.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kBgW = 768;
constexpr int kBgH = 1136;

// Bunting across the top of a room.
void bunting(Canvas& c, float y, const Color* colours, int count) {
    const float w = static_cast<float>(c.width());
    c.polyline({{0, y}, {w * 0.25f, y + 26}, {w * 0.5f, y + 34}, {w * 0.75f, y + 26}, {w, y}}, 3, rgb(0x8d6e63));
    for (int k = 0; k < 14; ++k) {
        const float x = 30.0f + k * (w - 60) / 13.0f;
        const float t = x / w;
        const float sag = y + 34 * std::sin(t * kPi);
        c.fill(shapes::positive({{x - 18, sag}, {x + 18, sag}, {x, sag + 40}}), colours[k % count]);
    }
}

// The bag atelier: striped wallpaper, a window with curtains, shelves of bags and a pink floor.
Canvas bagRoom() {
    Canvas c(kBgW, kBgH);
    const float w = kBgW, h = kBgH;
    c.fillRect(0, 0, w, h, rgb(0xfff0f5));
    for (float x = 0; x < w; x += 64) c.fillRect(x, 0, 32, h, rgb(0xffe4ee));
    // The window.
    c.fillRoundRect(214, 150, 340, 300, 30, rgb(0xffffff));
    c.fillRoundRect(230, 166, 308, 268, 22, Paint::linear({0, 166}, rgb(0x81d4fa), {0, 434}, rgb(0xe1f5fe)));
    c.fillCircle(470, 230, 34, rgb(0xfff59d));
    for (float x : {300.0f, 360.0f}) {
        c.fillCircle(x, 330, 26, kWhite);
        c.fillCircle(x + 30, 320, 32, kWhite);
        c.fillCircle(x + 60, 334, 22, kWhite);
    }
    c.fillRect(380, 166, 8, 268, kWhite);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side < 0 ? 186 : 520;
        c.fill(shapes::positive({{x, 130}, {x + 62, 130}, {x + 40 - side * 10, 470}, {x + 10 + side * 10, 470}}), rgb(0xf48fb1));
    }
    c.fillRoundRect(170, 120, 428, 22, 11, rgb(0xc2185b));
    // Shelves with little bags on both sides.
    const Color bags[] = {rgb(0x7e57c2), rgb(0xffa000), rgb(0x26a69a), rgb(0xe53935), rgb(0x42a5f5), rgb(0xec407a)};
    for (int shelf = 0; shelf < 2; ++shelf) {
        const float y = 560.0f + shelf * 150;
        for (float side : {0.0f, 1.0f}) {
            const float x0 = side < 0.5f ? 20 : 560;
            c.fillRoundRect(x0, y, 188, 16, 6, rgb(0xa1887f));
            for (int k = 0; k < 2; ++k) {
                const Color bag = bags[(shelf * 4 + static_cast<int>(side) * 2 + k) % 6];
                const float bx = x0 + 50 + k * 90;
                c.strokeEllipse(bx, y - 60, 22, 22, 6, shade(bag, -0.3f));
                c.fillRoundRect(bx - 36, y - 62, 72, 62, 12, bag);
                c.fillRoundRect(bx - 36, y - 62, 72, 16, 8, shade(bag, 0.3f));
            }
        }
    }
    const Color flags[] = {rgb(0xff80ab), rgb(0xffd54f), rgb(0x81d4fa), rgb(0xa5d6a7)};
    bunting(c, 40, flags, 4);
    c.fillRect(0, h - 260, w, 260, Paint::linear({0, h - 260}, rgb(0xf8bbd0), {0, h}, rgb(0xf48fb1)));
    return c;
}

// The card craft room: dotted wallpaper, a garland of little cards and a sunny floor.
Canvas cardRoom() {
    Canvas c(kBgW, kBgH);
    const float w = kBgW, h = kBgH;
    c.fillRect(0, 0, w, h, rgb(0xfffde7));
    for (int row = 0; row * 48 < kBgH; ++row) {
        for (int col = 0; col * 48 < kBgW + 48; ++col) {
            c.fillCircle(col * 48.0f + (row % 2) * 24.0f, row * 48.0f + 20, 6, rgb(0xfff59d));
        }
    }
    const Color cards[] = {rgb(0xf8bbd0), rgb(0xb3e5fc), rgb(0xc8e6c9), rgb(0xe1bee7), rgb(0xffe0b2)};
    c.polyline({{0, 90}, {w * 0.5f, 150}, {w, 90}}, 3, rgb(0x8d6e63));
    for (int k = 0; k < 7; ++k) {
        const float x = 60.0f + k * 108;
        const float y = 90 + 60 * std::sin(x / w * kPi);
        const float turn = (k % 2 ? 0.12f : -0.12f);
        c.fill(shapes::rotated(shapes::roundRect(x - 34, y, 68, 86, 8), x, y, turn), cards[k % 5]);
        kit::heart(c, x, y + 44, 30, rgb(0xe91e63));
        c.fillCircle(x, y + 2, 6, rgb(0xffca28));
    }
    c.fillRect(0, h - 260, w, 260, Paint::linear({0, h - 260}, rgb(0xffe082), {0, h}, rgb(0xffb74d)));
    return c;
}

// The work table: its top edge runs under the design piece, its front fills the bottom of the screen.
Canvas table() {
    Canvas c(768, 380);
    c.fillRoundRect(0, 40, 768, 340, 16, Paint::linear({0, 40}, rgb(0xffcdd2), {0, 380}, rgb(0xef9a9a)));
    c.fillRoundRect(0, 0, 768, 60, 20, Paint::linear({0, 0}, rgb(0xfff3f5), {0, 60}, rgb(0xf8bbd0)));
    c.fillRect(0, 56, 768, 8, withAlpha(rgb(0xad1457), 0.25f));
    for (float x = 24; x < 768; x += 48) c.fillCircle(x, 110, 8, withAlpha(kWhite, 0.5f));
    return c;
}

// The category bar's shelf and the item strip's tray.
Canvas barTray() {
    Canvas c(640, 130);
    c.fillRoundRect(6, 12, 628, 112, 40, withAlpha(kBlack, 0.15f));
    c.fillRoundRect(6, 6, 628, 112, 40, Paint::linear({0, 6}, rgb(0xff80ab), {0, 118}, rgb(0xec407a)));
    c.strokeRoundRect(12, 12, 616, 100, 34, 4, withAlpha(kWhite, 0.8f));
    return c;
}

Canvas stripTray() {
    Canvas c(640, 130);
    c.fillRoundRect(4, 10, 632, 116, 30, withAlpha(kBlack, 0.15f));
    c.fillRoundRect(4, 4, 632, 116, 30, rgb(0xfffafc));
    c.strokeRoundRect(6, 6, 628, 112, 28, 5, rgb(0xf8bbd0));
    return c;
}

// The bag table's category buttons: a paint palette, a pendant charm and a flower.
Canvas bagButton(int n) {
    Canvas c(110, 110);
    const Color bases[3] = {rgb(0xff7043), rgb(0xab47bc), rgb(0x26c6da)};
    kit::roundFace(c, 55, 55, 52, bases[n - 1]);
    switch (n) {
        case 1: {
            c.fillEllipse(55, 58, 34, 27, rgb(0xfff3e0));
            c.fillCircle(70, 72, 8, bases[0]);
            const Color dabs[] = {rgb(0xe53935), rgb(0xfdd835), rgb(0x43a047), rgb(0x1e88e5)};
            for (int k = 0; k < 4; ++k) c.fillCircle(36.0f + k * 12, 48.0f + (k % 2) * 6, 6, dabs[k]);
            break;
        }
        case 2:
            c.strokeCircle(55, 30, 9, 4, kWhite);
            c.line({55, 39}, {55, 50}, 3, kWhite);
            kit::heart(c, 55, 70, 40, kWhite);
            break;
        default: design::flower(c, 55, 56, 32, 5, kWhite, rgb(0xffeb3b)); break;
    }
    return c;
}

// The zoom hint's magnifier: "pinch me".
Canvas magnifier() {
    Canvas c(120, 120);
    c.line({74, 74}, {108, 108}, 16, rgb(0x6d4c41));
    c.fillCircle(50, 50, 40, withAlpha(rgb(0xe1f5fe), 0.7f));
    c.strokeCircle(50, 50, 40, 9, rgb(0xffb300));
    c.fillEllipse(36, 36, 12, 8, withAlpha(kWhite, 0.9f));
    c.line({34, 50}, {66, 50}, 6, rgb(0x1e88e5));
    c.line({50, 34}, {50, 66}, 6, rgb(0x1e88e5));
    return c;
}

// The hand hint: a pointing finger, its tip at the top left, that shows where to write.
Canvas pointingHand() {
    Canvas c(110, 130);
    const Color skin = rgb(0xffdcc6);
    const Color line = rgb(0xc0866a);
    const Contour finger = shapes::rotated(shapes::roundRect(6, 4, 24, 72, 12), 18, 40, -0.35f);
    c.fill(finger, skin);
    design::outline(c, finger, 3, line);
    c.fillRoundRect(24, 56, 80, 70, 28, skin);
    c.strokeRoundRect(24, 56, 80, 70, 28, 3, line);
    for (int k = 0; k < 3; ++k) c.line({44.0f + k * 18, 60}, {44.0f + k * 18, 78}, 3, line);
    c.fillEllipse(12, 12, 6, 5, withAlpha(kWhite, 0.7f));
    return c;
}

Canvas heartParticle() {
    Canvas c(48, 48);
    kit::heart(c, 24, 25, 42, Paint::radial({18, 18}, 30, kWhite, rgb(0xff80ab)));
    return c;
}

Canvas starParticle() {
    Canvas c(48, 48);
    c.fill(shapes::star(24, 25, 22, 9, 5), Paint::radial({24, 22}, 24, kWhite, rgb(0xffd54f)));
    return c;
}

// A soft round glitter for the paint finger.
Canvas glitter() {
    Canvas c(32, 32);
    c.fillCircle(16, 16, 15, Paint::radial({16, 16}, 15, kWhite, withAlpha(kWhite, 0.0f)));
    c.fill(shapes::star(16, 16, 15, 3, 4), kWhite);
    return c;
}

}  // namespace

void addDesignTableArt(Manifest& m, const ArtContext&) {
    m.addPicture("content/bg/bag_bg.png", bagRoom);
    m.addPicture("content/bg/card_bg.jpg", cardRoom);
    m.addPicture("ui/studio_ui/make/make_table.png", table);
    m.addPicture("ui/studio_ui/make/box1_bg.png", barTray);
    m.addPicture("ui/studio_ui/make/box2_bg.png", stripTray);
    const char* const buttons[3] = {"btn_color", "btn_diaolian", "btn_decorate"};
    for (int i = 1; i <= 3; ++i) m.addPicture(std::string("content/bag2/") + buttons[i - 1] + ".png", [i] { return bagButton(i); });
    m.addPicture("studio/animation/zoom_motion/zoom.png", magnifier);
    m.addPicture("studio/animation/hand_motion/hand.png", pointingHand);
    m.addPicture("particle/paint_heart.png", heartParticle);
    m.addPicture("particle/paint_star.png", starParticle);
    m.addPicture("particle/bling_lip.png", glitter);
}

}  // namespace assetgen
