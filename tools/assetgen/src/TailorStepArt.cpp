// Pieces of the first workshop steps: the measuring hint, tape ends, magnifier and record card; the style
// buttons, the guide hand and the change sparkle; the fabric book's cover and its six pages.
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "ArtKit.h"
#include "FabricPrint.h"
#include "TailorArt.h"

namespace assetgen::tailor {
namespace {

constexpr float kPi = 3.14159265358979f;

// A target ring where the finger goes.
Canvas drawMeasureHint() {
    Canvas c(80, 80);
    c.fillCircle(40, 40, 38, withAlpha(rgb(0xffeb3b), 0.35f));
    c.strokeCircle(40, 40, 30, 6, rgb(0xff6f00));
    c.fillCircle(40, 40, 12, rgb(0xff6f00));
    c.fillCircle(40, 40, 5, kWhite);
    return c;
}

// The tape's metal tip and its round case, both drawn pointing right (the direction of the tape).
Canvas drawTapeHead() {
    Canvas c(36, 36);
    c.fillRoundRect(4, 6, 28, 24, 4, rgb(0xbdbdbd));
    c.fillRect(22, 4, 10, 28, rgb(0x9e9e9e));
    c.fillCircle(14, 18, 4, rgb(0x616161));
    return c;
}

Canvas drawTapeTail() {
    Canvas c(64, 64);
    c.fillCircle(32, 32, 30, rgb(0xe53935));
    c.fillCircle(32, 32, 20, rgb(0xffd54f));
    c.strokeCircle(32, 32, 20, 3, rgb(0xb71c1c));
    c.fillCircle(32, 32, 6, rgb(0xb71c1c));
    return c;
}

// A magnifier with a paper tag at the bottom left, where the measured value shows.
Canvas drawGlass() {
    Canvas c(220, 220);
    c.line({118, 118}, {196, 196}, 24, rgb(0x6d4c41));
    c.line({118, 118}, {196, 196}, 12, rgb(0x8d6e63));
    c.fillCircle(77, 73, 66, rgb(0x5d4037));
    c.fillCircle(77, 73, 56, Paint::radial({60, 56}, 80, withAlpha(kWhite, 0.9f), withAlpha(rgb(0xb3e5fc), 0.7f)));
    c.line({50, 50}, {70, 34}, 6, withAlpha(kWhite, 0.9f));
    c.line({40, 130}, {20, 168}, 3, rgb(0x8d6e63));
    c.fillRoundRect(0, 168, 92, 46, 12, rgb(0xfff8e1));
    c.strokeRoundRect(0, 168, 92, 46, 12, 3, rgb(0xffb300));
    return c;
}

Canvas drawRecordCard(const Font& font) {
    Canvas c(240, 290);
    kit::panel(c, 0, 0, 240, 290, 28, rgb(0xf06292));
    kit::label(c, font, "My Model", 28, 116, 44, rgb(0xad1457), kWhite, 2, 200);
    for (int i = 0; i < 5; ++i) c.fillRect(30, 96 + static_cast<float>(i) * 36, 172, 2, withAlpha(rgb(0xf06292), 0.4f));
    return c;
}

// The round style buttons: a dress, a T-shirt and a skirt on a coloured face.
Canvas drawStyleButton(int kind) {
    Canvas c(120, 120);
    const Color faces[] = {rgb(0x29b6f6), rgb(0xffa726), rgb(0xec407a)};  // top, skirt, dress
    kit::roundFace(c, 60, 60, 56, faces[kind]);
    const Color ink = kWhite;
    if (kind == 0) {
        c.fill(shapes::positive({{40, 34}, {52, 30}, {60, 38}, {68, 30}, {80, 34}, {96, 50}, {86, 60}, {80, 54}, {80, 88}, {40, 88}, {40, 54},
                                 {34, 60}, {24, 50}}),
               ink);
    } else if (kind == 1) {
        c.fillRect(42, 34, 36, 10, ink);
        c.fill(shapes::positive({{42, 44}, {78, 44}, {94, 88}, {26, 88}}), ink);
    } else {
        c.fill(shapes::positive({{48, 26}, {54, 26}, {60, 34}, {66, 26}, {72, 26}, {70, 52}, {94, 92}, {26, 92}, {50, 52}}), ink);
    }
    return c;
}

// A pointing hand, the fingertip at the top left.
Canvas drawGuideHand() {
    Canvas c(120, 140);
    const Color skin = rgb(0xffe0cc);
    const Color line = rgb(0xbf8f73);
    c.fillRoundRect(14, 6, 26, 70, 13, skin);
    c.fillRoundRect(20, 58, 86, 76, 26, skin);
    for (int i = 0; i < 3; ++i) c.fillRoundRect(40 + static_cast<float>(i) * 22, 50, 22, 40, 11, skin);
    c.strokeRoundRect(14, 6, 26, 70, 13, 3, line);
    c.strokeRoundRect(20, 58, 86, 76, 26, 3, line);
    c.fillRoundRect(20, 10, 14, 12, 5, withAlpha(kWhite, 0.7f));
    return c;
}

Canvas drawChangeSparkle() {
    Canvas c(48, 48);
    c.fill(shapes::star(24, 24, 23, 7, 4), Paint::radial({24, 24}, 23, kWhite, withAlpha(rgb(0xff80ab), 0.6f)));
    return c;
}

// The fabric book's cover, behind the pages.
Canvas drawBookCover() {
    Canvas c(600, 500);
    c.fillRoundRect(0, 6, 600, 494, 26, withAlpha(kBlack, 0.25f));
    c.fillRoundRect(0, 0, 600, 490, 26, rgb(0x8e4b2d));
    c.strokeRoundRect(14, 14, 572, 462, 18, 4, rgb(0xd7a86e));
    c.fillRect(290, 0, 20, 490, rgb(0x6d3a22));
    for (float y = 30; y < 480; y += 40) c.fillCircle(300, y, 4, rgb(0xd7a86e));
    return c;
}

// Page n: a sheet with a big swatch of fabric n, its number and a turn-the-page arrow.
Canvas drawBookPage(const Font& font, int n) {
    Canvas c(540, 440);
    c.fillRoundRect(0, 0, 540, 440, 18, rgb(0xfffdf5));
    c.strokeRoundRect(2, 2, 536, 436, 18, 4, rgb(0xe0d6c0));
    const Canvas swatch = drawFabric(n, 380, 300);
    c.draw(swatch, 80, 40);
    c.strokeRect(80, 40, 380, 300, 4, rgb(0xbcaaa4));
    for (float x = 86; x < 456; x += 16) {
        c.fillRect(x, 46, 8, 2, withAlpha(kWhite, 0.8f));
        c.fillRect(x, 332, 8, 2, withAlpha(kWhite, 0.8f));
    }
    kit::label(c, font, "Fabric " + std::to_string(n), 34, 230, 384, rgb(0x6d4c41), kWhite, 2, 300);
    // The arrow in the lower right says the page turns.
    c.polyline({{430, 400}, {490, 400}}, 8, rgb(0xf06292));
    c.fill(shapes::positive({{486, 384}, {512, 400}, {486, 416}}), rgb(0xf06292));
    // A dog-ear in the corner.
    c.fill(shapes::positive({{540, 400}, {540, 440}, {500, 440}}), rgb(0xe0d6c0));
    return c;
}

}  // namespace

void addStepArt(Manifest& m, const ArtContext& ctx) {
    const Font& font = ctx.font;
    m.addPicture("content/tailor/measure/measure_tips.png", drawMeasureHint);
    m.addPicture("content/tailor/measure/m_header.png", drawTapeHead);
    m.addPicture("content/tailor/measure/m_tail.png", drawTapeTail);
    m.addPicture("content/tailor/glass.png", drawGlass);
    m.addPicture("content/tailor/measure/record_bg.png", [&font] { return drawRecordCard(font); });
    // The record card's font: the labels' own font under the name the card asks for.
    const std::filesystem::path fontFile = ctx.fontFile;
    m.addFile("fonts/Palanquin-Bold.ttf", [fontFile] {
        std::ifstream in(fontFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    });

    m.addPicture("content/tailor/btn_top.png", [] { return drawStyleButton(0); });
    m.addPicture("content/tailor/btn_skirt.png", [] { return drawStyleButton(1); });
    m.addPicture("content/tailor/btn_dress.png", [] { return drawStyleButton(2); });
    m.addPicture("content/guide_hand.png", drawGuideHand);
    m.addPicture("particle/tailor_change_bottom.png", drawChangeSparkle);

    m.addPicture("content/tailor/material/bg.png", drawBookCover);
    for (int n = 1; n <= 6; ++n) {
        m.addPicture("content/tailor/material/book_cloth_" + std::to_string(n) + ".png", [&font, n] { return drawBookPage(font, n); });
    }
}

}  // namespace assetgen::tailor
