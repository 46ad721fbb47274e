// Pictures of the loading scene, the cross-promotion button, particles and the tailoring basket's
// fabric swatches.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "FabricPrint.h"
#include "Families.h"
#include "Rng.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

Canvas drawLoadingBackground() {
    Canvas c(768, 1136);
    // A fixed seed repeats the same spool offsets on each run. Adding or reordering rng calls
    // below would move the spools.
    Rng rng(1104);
    c.fillRect(0, 0, 768, 1136, Paint::linear({0, 0}, rgb(0xb2ebf2), {0, 1136}, rgb(0xf8bbd0)));
    for (int row = 0; row < 20; ++row) {
        for (int col = 0; col < 12; ++col) {
            // Odd rows shift by 35, half the column step of 70, which staggers the dots.
            const float x = static_cast<float>(col) * 70 + (row % 2 ? 35.0f : 0.0f);
            c.fillCircle(x, static_cast<float>(row) * 60, 9, withAlpha(kWhite, 0.35f));
        }
    }
    // A big hanger and thread spools, the game's sewing theme.
    c.polyline({{384, 330}, {384, 270}, {424, 230}, {464, 270}}, 18, withAlpha(kWhite, 0.8f));
    // The first point is repeated at the end so that the triangle's bottom side is drawn too.
    c.polyline({{124, 520}, {384, 336}, {644, 520}, {124, 520}}, 22, withAlpha(kWhite, 0.8f));
    const Color threads[] = {rgb(0xff7043), rgb(0x7e57c2), rgb(0x26a69a), rgb(0xec407a)};
    for (int i = 0; i < 4; ++i) {
        // Spool centres start at 120, 296, 472 and 648. With up to 20 of jitter and a half width
        // of 64, they stay between 36 and 732 on the 768 wide canvas.
        const float x = 120 + static_cast<float>(i) * 176 + rng.uniform(-20, 20);
        const float y = 860 + rng.uniform(-40, 40);
        c.fillRoundRect(x - 64, y - 84, 128, 22, 10, rgb(0xd7ccc8));
        c.fillRoundRect(x - 52, y - 64, 104, 128, 16, threads[i]);
        // Thread lines run from y - 54 to y + 58 in steps of 14, so the last one ends at y + 61,
        // just above the lower rim that starts at y + 62.
        for (float ty = y - 54; ty < y + 60; ty += 14) c.fillRect(x - 52, ty, 104, 3, withAlpha(kWhite, 0.25f));
        c.fillRoundRect(x - 64, y + 62, 128, 22, 10, rgb(0xd7ccc8));
    }
    return c;
}

Canvas drawLoadingText(const Font& font) {
    Canvas c(360, 90);
    kit::label(c, font, "Loading...", 56, 180, 45, kWhite, rgb(0x7e57c2), 4, 340);
    return c;
}

// A sewing button: its four holes show the loading animation's turn.
Canvas drawSpinner() {
    Canvas c(160, 160);
    // The shadow has the button's radius but sits 2 right and 4 down, so only a crescent shows
    // once the button is painted over it. It ends at 84 + 74 = 158, inside the 160 canvas.
    c.fillCircle(82, 84, 74, withAlpha(kBlack, 0.18f));
    c.fillCircle(80, 80, 74, Paint::radial({60, 60}, 100, rgb(0xffb3d9), rgb(0xec407a)));
    c.strokeCircle(80, 80, 56, 6, withAlpha(kWhite, 0.5f));
    Path holes{};
    for (int i = 0; i < 4; ++i) {
        // Holes lie on the diagonals, at 45, 135, 225 and 315 degrees. At distance 22 that puts
        // their centres about 15.6 from the middle on both axes. They are painted dark, not cut
        // out.
        const float a = kPi * 0.25f + static_cast<float>(i) * kPi * 0.5f;
        holes.push_back(shapes::circle(80 + std::cos(a) * 22, 80 + std::sin(a) * 22, 10));
    }
    c.fill(holes, rgb(0x880e4f));
    return c;
}

// The icon shows where this mask is not fully transparent: a rounded square, corners clear.
Canvas drawMoreGameMask() {
    Canvas c(160, 160);
    c.fillRoundRect(0, 0, 160, 160, 38, kWhite);
    return c;
}

// Pictures the Java stub hands over as the downloaded cross-promotion art.
Canvas drawPromoButton(const Font& font) {
    Canvas c(206, 284);  // shown at 103 x 142; the icon sits at (103, 176) from the bottom left
    kit::buttonFace(c, 2, 2, 202, 280, 36, rgb(0x9b5de5));
    // This white plate is centred at (103, 108) from the top left, which is 284 - 108 = 176 from
    // the bottom, the icon position given above. Move both together.
    c.fillRoundRect(19, 24, 168, 168, 40, rgb(0xffffff));
    kit::label(c, font, "More", 40, 103, 218, kWhite, rgb(0x4a148c), 3, 180);
    kit::label(c, font, "Games", 34, 103, 254, rgb(0xfff176), rgb(0x4a148c), 3, 180);
    return c;
}

Canvas drawPromoSmall(const Font& font) {
    Canvas c(180, 192);
    kit::roundFace(c, 90, 90, 86, rgb(0x9b5de5));
    kit::iconGrid(c, 90, 70, 70, kWhite);
    kit::label(c, font, "More", 34, 90, 134, kWhite, rgb(0x4a148c), 3, 140);
    return c;
}

Canvas drawPromoIcon(const Font& font, int n) {
    const Color colors[] = {rgb(0xff7043), rgb(0x26a69a), rgb(0x5c6bc0)};
    // n counts from 1, and 0 would index before the array. From 4 on the colours repeat, but no
    // symbol below matches, leaving just the background and label.
    const Color base = colors[(n - 1) % 3];
    Canvas c(160, 160);
    c.fillRect(0, 0, 160, 160, Paint::linear({0, 0}, shade(base, 0.3f), {0, 160}, base));
    if (n == 1) kit::heart(c, 80, 66, 80, kWhite);
    if (n == 2) c.fill(shapes::star(80, 66, 46, 20, 5), kWhite);
    if (n == 3) kit::iconNote(c, 80, 66, 80, kWhite);
    kit::label(c, font, "Game " + std::to_string(n), 28, 80, 132, kWhite, shade(base, -0.4f), 2, 140);
    return c;
}

// Soft four-pointed sparkle for the map's entering burst.
Canvas drawSparkle() {
    Canvas c(64, 64);
    // The outer colour has zero alpha at the glow's own radius, so it fades out without a visible
    // edge.
    c.fillCircle(32, 32, 30, Paint::radial({32, 32}, 30, withAlpha(rgb(0xfff9c4), 0.9f), withAlpha(rgb(0xffeb3b), 0.0f)));
    c.fill(shapes::star(32, 32, 30, 6, 4), Paint::radial({32, 32}, 30, kWhite, withAlpha(rgb(0xffeb3b), 0.3f)));
    return c;
}

}  // namespace

// Registers each picture as a path paired with a function that draws it. The font lambdas hold a
// reference to ctx.font, not a copy, so that font must still exist whenever they are called.
void addMiscArt(Manifest& m, const ArtContext& ctx) {
    const Font& font = ctx.font;
    m.addPicture("content/bg/loding_bg.png", drawLoadingBackground);
    m.addPicture("ui/studio_ui/loading/loading_text.png", [&font] { return drawLoadingText(font); });
    m.addPicture("ui/studio_ui/loading/spinner.png", drawSpinner);

    m.addPicture("content/moregames/moregame_mask.png", drawMoreGameMask);
    m.addPicture("content/moregames/test/button.png", [&font] { return drawPromoButton(font); });
    m.addPicture("content/moregames/test/small_button.png", [&font] { return drawPromoSmall(font); });
    for (int n = 1; n <= 3; ++n) {
        // n is captured by value because the loop variable changes and then goes away, while the
        // lambda may be called later.
        m.addPicture("content/moregames/test/icon_" + std::to_string(n) + ".png", [&font, n] { return drawPromoIcon(font, n); });
    }

    m.addPicture("particle/map_enter4.png", drawSparkle);
    for (int n = 1; n <= 6; ++n) {
        m.addPicture("studio/animation/TailorBasket/replace/cloth_" + std::to_string(n) + ".png", [n] { return drawFabric(n, 128, 128); });
    }
}

}  // namespace assetgen
