// The sewing step: the wall behind the machine, the progress bar, the sewing machine's parts, the lever's
// arrow and the pointing hand, the cloth (fabric, shading, stitch paths and their masks) and the pictures
// of the miss and finish panels.
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "FabricPrint.h"
#include "Families.h"
#include "TailorSewArt.h"

namespace assetgen::tailor {
namespace {

constexpr float kPi = 3.14159265358979f;

// The cloth's pieces: the needle sews 330 points from a piece's left edge, and each path starts and ends
// there, so the pieces join whichever follows which.
constexpr int kPieceWidth = 660;
constexpr int kPieceHeight = 800;
constexpr float kPathMiddle = 330.0f;
// Half the width of the lane a stitch must land in.
constexpr float kLaneHalf = 40.0f;

const Color kMachinePink = rgb(0xf06292);

// The path's middle at `y` (from the piece's top) of path n: n waves of a gentle swing.
float pathX(int n, float y) {
    const float waves = n == 1 ? 2.0f : 3.0f;
    const float swing = n == 1 ? 22.0f : 18.0f;
    return kPathMiddle + swing * std::sin(waves * kPi * y / kPieceHeight);
}

std::vector<Point> pathLine(int n) {
    std::vector<Point> line;
    for (float y = -10; y <= kPieceHeight + 10; y += 5) line.push_back({pathX(n, y), y});
    return line;
}

// The shown path: a pale lane with a dashed stitch line in its middle.
Canvas drawPath(int n) {
    Canvas c(kPieceWidth, kPieceHeight);
    const std::vector<Point> line = pathLine(n);
    c.polyline(line, 2 * kLaneHalf, withAlpha(kWhite, 0.22f));
    for (size_t i = 0; i + 3 < line.size(); i += 6) {
        c.polyline({line[i], line[i + 1], line[i + 2], line[i + 3]}, 7, withAlpha(kWhite, 0.95f));
    }
    return c;
}

// The mask the game tests stitches against: opaque white on the lane, nothing elsewhere.
Canvas drawPathMask(int n) {
    Canvas c(kPieceWidth, kPieceHeight);
    c.polyline(pathLine(n), 2 * kLaneHalf, kWhite);
    return c;
}

// Shading over each piece: its sides darker, as cloth that curves away.
Canvas drawClothShade() {
    Canvas c(kPieceWidth, kPieceHeight);
    c.fillRect(0, 0, 90, kPieceHeight, Paint::linear({0, 0}, withAlpha(kBlack, 0.3f), {90, 0}, withAlpha(kBlack, 0.0f)));
    c.fillRect(kPieceWidth - 90, 0, 90, kPieceHeight,
               Paint::linear({kPieceWidth - 90.0f, 0}, withAlpha(kBlack, 0.0f), {kPieceWidth + 0.0f, 0}, withAlpha(kBlack, 0.3f)));
    return c;
}

// The wall above the machine: pegboard with spools of thread, a shelf edge along the bottom.
Canvas drawWallTop() {
    Canvas c(640, 200, rgb(0xffe0b2));
    for (float y = 14; y < 170; y += 24)
        for (float x = 14; x < 640; x += 24) c.fillCircle(x, y, 3, rgb(0xe0b98a));
    const Color threads[] = {rgb(0xef5350), rgb(0x42a5f5), rgb(0x66bb6a), rgb(0xffca28), rgb(0xab47bc), rgb(0xff7043)};
    for (int i = 0; i < 6; ++i) {
        const float x = i < 3 ? 40 + static_cast<float>(i) * 50.0f : 470 + static_cast<float>(i - 3) * 50.0f;
        c.fillRect(x - 16, 60, 32, 8, rgb(0xa1887f));
        c.fillRoundRect(x - 12, 68, 24, 60, 6, threads[i]);
        for (float y = 74; y < 124; y += 8) c.fillRect(x - 12, y, 24, 2, shade(threads[i], -0.2f));
        c.fillRect(x - 16, 128, 32, 8, rgb(0xa1887f));
    }
    c.fillRect(0, 170, 640, 30, rgb(0x8d6e63));
    c.fillRect(0, 170, 640, 6, rgb(0xa1887f));
    return c;
}

Canvas drawProgressFrame() {
    Canvas c(60, 380);
    c.fillRoundRect(2, 4, 56, 374, 28, withAlpha(kBlack, 0.25f));
    c.fillRoundRect(0, 0, 56, 372, 28, rgb(0xffffff));
    c.strokeRoundRect(3, 3, 50, 366, 25, 5, kMachinePink);
    c.fillRoundRect(12, 12, 32, 348, 16, rgb(0xf8e1ea));
    return c;
}

Canvas drawProgressBar() {
    Canvas c(32, 348);
    c.fillRoundRect(0, 0, 32, 348, 16, Paint::linear({0, 0}, rgb(0x9ccc65), {32, 0}, rgb(0x558b2f)));
    for (float y = 20; y < 340; y += 28) c.line({4, y}, {28, y - 10}, 4, withAlpha(kWhite, 0.45f));
    return c;
}

// The machine's head and arm, 370 x 400: the needle comes out of the housing at (179.5, 330), the lever
// hangs on the left side at x 80.
Canvas drawMachine(const Font& font) {
    Canvas c(370, 400);
    const Color body = kMachinePink, dark = shade(kMachinePink, -0.35f), light = shade(kMachinePink, 0.5f);
    c.fillRoundRect(18, 28, 344, 250, 60, withAlpha(kBlack, 0.2f));
    c.fillRoundRect(10, 20, 344, 250, 60, Paint::linear({0, 20}, shade(body, 0.2f), {0, 270}, shade(body, -0.1f)));
    c.strokeRoundRect(10, 20, 344, 250, 60, 4, dark);
    c.fillRoundRect(40, 44, 284, 60, 30, withAlpha(kWhite, 0.35f));
    kit::label(c, font, "SEW", 34, 182, 150, kWhite, dark, 3);
    // The needle's housing under the arm, with a small lamp.
    c.fillRoundRect(140, 240, 80, 90, 18, Paint::linear({140, 0}, light, {220, 0}, body));
    c.strokeRoundRect(140, 240, 80, 90, 18, 4, dark);
    c.fillEllipse(180, 296, 18, 12, rgb(0xfff9c4));
    // The hand wheel on the right.
    c.fillCircle(338, 150, 30, rgb(0xb0bec5));
    c.strokeCircle(338, 150, 30, 5, rgb(0x607d8b));
    c.fillCircle(338, 150, 8, rgb(0x607d8b));
    // Where the lever's slot is.
    c.fillRoundRect(66, 150, 28, 140, 14, dark);
    return c;
}

// The lever, its knob at the top.
Canvas drawLever() {
    Canvas c(40, 160);
    c.fillRoundRect(14, 20, 12, 136, 6, rgb(0x90a4ae));
    c.fillCircle(20, 24, 19, rgb(0xffca28));
    c.strokeCircle(20, 24, 19, 3, rgb(0xc49000));
    c.fillCircle(14, 18, 5, withAlpha(kWhite, 0.8f));
    return c;
}

// The needle bar and needle, thinner than the thread so the seam shows past them; the tip is the bottom
// middle.
Canvas drawNeedle() {
    Canvas c(12, 250);
    c.fillRoundRect(3, 0, 6, 190, 3, rgb(0x78909c));
    c.fillRect(2, 184, 8, 10, rgb(0x546e7a));
    c.fill(shapes::positive({{4.5f, 192}, {7.5f, 192}, {6.5f, 248}, {6, 250}, {5.5f, 248}}), rgb(0xeceff1));
    return c;
}

Canvas drawPlainStrip(int w, int h, Color color) {
    Canvas c(w, h);
    c.fillRoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), 8, color);
    return c;
}

// Pointing right.
Canvas drawArrow() {
    Canvas c(90, 90);
    const Contour arrow = shapes::positive({{6, 32}, {46, 32}, {46, 10}, {86, 45}, {46, 80}, {46, 58}, {6, 58}});
    c.fill(shapes::translated(arrow, 2, 4), withAlpha(kBlack, 0.25f));
    c.fill(arrow, rgb(0xffca28));
    c.polyline(arrow, 4, rgb(0xef6c00), true);
    return c;
}

// The miss panel's picture: a card with a tangled thread and the words.
Canvas drawMissCard(const Font& font) {
    Canvas c(460, 300);
    kit::panel(c, 0, 0, 460, 300, 36, rgb(0xef5350));
    kit::label(c, font, "Oops!", 60, 230, 80, rgb(0xc62828), kWhite, 3, 400);
    kit::label(c, font, "Keep the cloth on the line", 26, 230, 160, rgb(0x6d4c41), kTransparent, 0, 420);
    std::vector<Point> tangle;
    for (int i = 0; i <= 60; ++i) {
        const float t = static_cast<float>(i) / 60 * 6 * kPi;
        tangle.push_back({230 + std::cos(t) * (20 + t * 2), 236 + std::sin(t * 1.3f) * 18});
    }
    c.polyline(tangle, 4, rgb(0x9ccc65));
    return c;
}

Canvas drawLight() {
    Canvas c(600, 600);
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6;
        c.fill(shapes::sector(300, 300, 300, a, a + kPi / 12), withAlpha(rgb(0xfff59d), 0.5f));
    }
    return c;
}

Canvas drawBlack() {
    return Canvas(80, 80, kBlack);
}

}  // namespace

void addSewingArt(Manifest& m, const ArtContext& ctx) {
    const Font& font = ctx.font;
    m.addPicture("content/tailor/sewing/bg_top.png", drawWallTop);
    m.addPicture("content/tailor/progress_bar_1.png", drawProgressFrame);
    m.addPicture("content/tailor/progress_bar_2.png", drawProgressBar);
    m.addPicture("content/public/black_80px.png", drawBlack);
    for (int n = 1; n <= 6; ++n) {
        m.addPicture("content/tailor/sewing/material/" + std::to_string(n) + ".png",
                     [n] { return drawFabric(n, kPieceWidth, kPieceHeight); });
    }
    m.addPicture("content/tailor/sewing/materials_shadow.png", drawClothShade);
    for (int n = 1; n <= 2; ++n) {
        const std::string stem = "content/tailor/sewing/path/path_" + std::to_string(n);
        m.addPicture(stem + "_1.png", [n] { return drawPath(n); });
        m.addPicture(stem + "_2.png", [n] { return drawPathMask(n); });
    }
    const std::string machine = "studio/animation/sewing-machine/";
    m.addPicture(machine + "machine.png", [&font] { return drawMachine(font); });
    m.addPicture(machine + "danggan.png", drawLever);
    m.addPicture(machine + "needle.png", drawNeedle);
    m.addPicture(machine + "bu.png", [] { return drawPlainStrip(300, 80, rgb(0xf8bbd0)); });
    m.addPicture(machine + "bg.png", [] { return drawPlainStrip(62, 80, rgb(0xfce4ec)); });
    m.addPicture("studio/animation/sewing-tips/arrow.png", drawArrow);
    // The guide hand (studio/animation/hand_motion/hand.png) is the design tables' pointing hand.
    m.addPicture("ui/studio_ui/sewing/error.png", [&font] { return drawMissCard(font); });
    m.addPicture("ui/studio_ui/sewing/btn_restart.png", [&font] { return kit::wordButton(font, 220, 100, rgb(0xffa726), "Again"); });
    m.addPicture("ui/studio_ui/sewing/light.png", drawLight);
}

}  // namespace assetgen::tailor

namespace assetgen {

void addTailorSewArt(Manifest& manifest, const ArtContext& context) {
    tailor::addSmoothArt(manifest, context);
    tailor::addCutArt(manifest, context);
    tailor::addSewingArt(manifest, context);
}

}  // namespace assetgen
