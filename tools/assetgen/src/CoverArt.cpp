// The cover: a boutique stage behind the title, the title itself and the privacy-policy button.
#include <cmath>

#include "ArtKit.h"
#include "Families.h"
#include "Rng.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

// 768 x 1136 so that the 640 x 960 design area stays covered on wide and on tall screens.
Canvas drawCoverBackground() {
    Canvas c(768, 1136);
    Rng rng(1108);
    c.fillRect(0, 0, 768, 1136, Paint::linear({0, 0}, rgb(0xffd6ec), {0, 800}, rgb(0xe6c8f5)));
    // Sunburst behind the title.
    for (int i = 0; i < 24; i += 2) {
        // Stepping by two through 24 slices gives 12 rays of 15 degrees with equal gaps: i = 2
        // covers 30 to 45 degrees. The radius of 900 exceeds the 848 or so pixels to the farthest
        // corner, so no ray ends in view.
        const float a0 = 2 * kPi * static_cast<float>(i) / 24;
        c.fill(shapes::sector(384, 380, 900, a0, a0 + 2 * kPi / 24), withAlpha(kWhite, 0.22f));
    }
    c.fillCircle(384, 380, 220, Paint::radial({384, 380}, 220, withAlpha(kWhite, 0.6f), withAlpha(kWhite, 0.0f)));
    // Shop floor: pink and white tiles.
    const float floorY = 820;
    c.fillRect(0, floorY, 768, 1136 - floorY, rgb(0xfff0f6));
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 10; ++col) {
            if ((row + col) % 2) continue;
            // Ten columns from -16 reach 784 and eight rows from 820 reach 1140, so the tiles
            // overrun the canvas edges and leave no bare strip.
            c.fillRect(static_cast<float>(col) * 80 - 16, floorY + static_cast<float>(row) * 40, 80, 40, rgb(0xf8bbd0));
        }
    }
    c.fillRect(0, floorY - 14, 768, 16, rgb(0xf06292));
    // Clothes rail on the right with three dresses.
    c.fillRect(404, 520, 10, 300, rgb(0x9e9e9e));
    c.fillRect(650, 520, 10, 300, rgb(0x9e9e9e));
    c.fillRoundRect(394, 512, 276, 14, 7, rgb(0xbdbdbd));
    const Color dresses[] = {rgb(0x4fc3f7), rgb(0xffd54f), rgb(0xba68c8)};
    for (int i = 0; i < 3; ++i) {
        // Centres fall at 454, 532 and 610, between the two posts. The hems are 92 wide but only
        // 78 apart, so each later dress overlaps the one before it by 14 pixels.
        const float cx = 454 + static_cast<float>(i) * 78;
        c.polyline({{cx - 22, 560}, {cx, 540}, {cx + 22, 560}}, 4, rgb(0x8d6e63));
        c.line({cx, 526}, {cx, 540}, 3, rgb(0x8d6e63));
        c.fill(shapes::positive({{cx - 20, 556}, {cx + 20, 556}, {cx + 16, 600}, {cx + 46, 730}, {cx - 46, 730}, {cx - 16, 600}}),
               dresses[i]);
        c.fillRect(cx - 17, 598, 34, 8, kWhite);
    }
    // Curtains and valance frame the stage.
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? 0.0f : 768.0f;
        // Mirrors the right curtain: offsets are measured inwards from the canvas edge, so 150
        // means x = 150 on the left and x = 618 on the right.
        const float dir = side == 0 ? 1.0f : -1.0f;
        c.fill(shapes::positive({{x, 0}, {x + dir * 150, 0}, {x + dir * 70, 500}, {x + dir * 110, 900}, {x, 900}}),
               Paint::linear({x, 0}, rgb(0xd81b60), {x + dir * 150, 0}, rgb(0xf06292)));
        c.fillEllipse(x + dir * 82, 500, 18, 26, rgb(0xffd54f));
    }
    for (float x = 0; x < 768; x += 64) c.fillEllipse(x + 32, 40, 34, 40, rgb(0xe91e63));
    // Covers the upper halves of the ellipses, leaving only their lower halves as scallops down to
    // y = 80.
    c.fillRect(0, 0, 768, 40, rgb(0xe91e63));
    // Sparkles.
    for (int i = 0; i < 26; ++i) {
        // Each sparkle takes three draws in the order x, y, size, whether it becomes a heart or a
        // star. Adding or reordering draws moves the sparkles that follow.
        const float x = rng.uniform(40, 728);
        const float y = rng.uniform(90, 800);
        const float s = rng.uniform(6, 16);
        if (i % 3 == 0) {
            kit::heart(c, x, y, s * 1.6f, withAlpha(rgb(0xff4f9a), 0.55f));
        } else {
            c.fill(shapes::star(x, y, s, s * 0.4f, 4), withAlpha(kWhite, 0.85f));
        }
    }
    return c;
}

// The game's title as "ui/home_logo.csb" shows it.
Canvas drawTitle(const Font& font) {
    Canvas c(560, 300);
    const Color ink = rgb(0x6a1b9a);
    auto word = [&](const char* text, float px, float cy, Color top, Color bottom) {
        const Mask mask = font.renderCentered(text, px, 280, cy, 520);
        // The layers go from back to front: a shadow 6 pixels lower, the ink grown by 12, white
        // grown by 6, then the gradient face. Another order would bury the smaller layers; this
        // one leaves a white rim of 6 pixels inside an ink rim of 6.
        const Mask outer = dilate(mask, 12);
        c.fillMask(outer, withAlpha(kBlack, 0.2f), 0, 6);
        c.fillMask(outer, ink);
        c.fillMask(dilate(mask, 6), kWhite);
        c.fillMask(mask, Paint::linear({0, cy - px * 0.4f}, top, {0, cy + px * 0.4f}, bottom));
    };
    word("Fashion", 118, 92, rgb(0xff8ac6), rgb(0xe91e63));
    word("Town", 104, 190, rgb(0xffe082), rgb(0xff8f00));
    // Ribbon with the three things to do.
    c.fill(shapes::positive({{40, 236}, {520, 236}, {500, 262}, {520, 288}, {40, 288}, {60, 262}}), rgb(0x7e57c2));
    // The escapes are the UTF-8 bytes of a middle dot. The space after each is needed, because a
    // hex escape swallows any hex digits that follow, such as the D of "Dress".
    kit::label(c, font, "Sew \xc2\xb7 Dress \xc2\xb7 Style", 30, 280, 262, kWhite, kTransparent, 0, 420);
    c.fill(shapes::star(502, 60, 30, 12, 5), rgb(0xffeb3b));
    c.fill(shapes::star(44, 150, 22, 9, 5), rgb(0xffffff));
    return c;
}

Canvas drawPrivacyButton(const Font& font) {
    Canvas c(220, 64);
    kit::buttonFace(c, 2, 2, 216, 60, 22, rgb(0x5c6bc0));
    kit::label(c, font, "Privacy Policy", 24, 110, 29, kWhite, shade(rgb(0x5c6bc0), -0.5f), 2, 190);
    return c;
}

}  // namespace

void addCoverArt(Manifest& m, const ArtContext& ctx) {
    const Font& font = ctx.font;
    m.addPicture("content/bg/home_bg.png", drawCoverBackground);
    // The lambda refers to the font instead of copying it, so the font must live until the
    // manifest has finished drawing.
    m.addPicture("ui/studio_ui/home/logo.png", [&font] { return drawTitle(font); });
    m.addPicture("content/ui/btn_PrivacyPolicy.png", [&font] { return drawPrivacyButton(font); });
}

}  // namespace assetgen
