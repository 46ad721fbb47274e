// The sewing room: its background, the hanging tape, the instruction panel and its texts, the basket's
// wicker and shadow, the overlay's fold buttons and panel, and the OK button of the last step.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "Families.h"
#include "Rng.h"
#include "TailorArt.h"

namespace assetgen::tailor {
namespace {

constexpr float kPi = 3.14159265358979f;

// 768 x 1136 so that the 640 x 960 design area stays covered on wide and tall screens; the design area
// starts at (64, 88).
Canvas drawRoomBackground() {
    // Shapes are painted back to front, so a later call covers an earlier one; moving a block
    // changes what hides what.
    Canvas c(768, 1136);
    // The fixed seed keeps the flowers in the same places from run to run. Each flower takes two
    // draws, x then y, so an extra draw in the loop shifts the flowers after it.
    Rng rng(1601);
    // Striped wallpaper with small flowers.
    c.fillRect(0, 0, 768, 1136, rgb(0xfff3e6));
    for (float x = 0; x < 768; x += 64) c.fillRect(x, 0, 28, 860, rgb(0xffe3ec));
    for (int i = 0; i < 40; ++i) {
        // Picks one of the 12 wallpaper columns, then the middle of its plain gap: a stripe fills
        // 0 to 28 of each 64, so the gap's centre is (28 + 64) / 2 = 46. Petals reach 9 out from
        // there and stay off the stripes.
        const float x = std::floor(rng.uniform(0, 12)) * 64 + 46;
        const float y = rng.uniform(60, 820);
        for (int p = 0; p < 5; ++p) {
            const float a = static_cast<float>(p) * 2 * kPi / 5;
            c.fillCircle(x + std::cos(a) * 5, y + std::sin(a) * 5, 4, withAlpha(rgb(0xf8a5c2), 0.7f));
        }
        c.fillCircle(x, y, 3, rgb(0xfff59d));
    }
    // Bunting along the top.
    c.polyline({{0, 120}, {192, 150}, {384, 132}, {576, 150}, {768, 120}}, 4, rgb(0xa1887f));
    const Color flags[] = {rgb(0xef5350), rgb(0xffca28), rgb(0x66bb6a), rgb(0x42a5f5), rgb(0xab47bc)};
    for (int i = 0; i < 16; ++i) {
        const float x = 24 + static_cast<float>(i) * 48;
        // The flags ride on their own sine wave, between y 110 and 146, and do not read the
        // string's points; if the string moves, this must be adjusted by hand.
        const float y = 128 + 18 * std::sin(static_cast<float>(i) * 0.8f);
        c.fill(shapes::positive({{x - 18, y}, {x + 18, y}, {x, y + 40}}), flags[i % 5]);
    }
    // A shelf of fabric bolts and thread spools, top right.
    c.fillRoundRect(440, 300, 300, 20, 6, rgb(0x8d6e63));
    const Color bolts[] = {rgb(0xf48fb1), rgb(0x81d4fa), rgb(0xfff59d), rgb(0xa5d6a7), rgb(0xce93d8)};
    for (int i = 0; i < 5; ++i) {
        // The last bolt starts at 456 + 4 * 54 = 672 and ends at 718, inside the shelf's 440 to
        // 740. Bolts are 100 tall from y 200, so they stand exactly on the shelf's top at 300.
        const float x = 456 + static_cast<float>(i) * 54;
        c.fillRoundRect(x, 200, 46, 100, 10, bolts[i]);
        c.fillRect(x, 200, 46, 8, shade(bolts[i], -0.2f));
        c.fillRect(x + 20, 206, 6, 94, withAlpha(kWhite, 0.4f));
    }
    // Wooden floor with a round rug where the model stands.
    c.fillRect(0, 860, 768, 276, rgb(0xd7a86e));
    for (float y = 880; y < 1136; y += 40) c.fillRect(0, y, 768, 3, rgb(0xc08f55));
    // The skirting board spans y 852 to 864 and comes after the floor, to hide the seam at 860
    // where wallpaper and planks meet.
    c.fillRect(0, 852, 768, 12, rgb(0xb07b4a));
    c.fillEllipse(284, 930, 230, 56, rgb(0xf8bbd0));
    c.strokeEllipse(284, 930, 200, 46, 6, withAlpha(kWhite, 0.8f));
    // A mirror behind the model.
    c.fillRoundRect(120, 190, 330, 560, 160, rgb(0xffd54f));
    c.fillRoundRect(136, 206, 298, 528, 146, Paint::linear({136, 206}, rgb(0xe1f5fe), {434, 734}, rgb(0xb3e5fc)));
    c.line({200, 300}, {260, 240}, 10, withAlpha(kWhite, 0.7f));
    c.line({200, 360}, {300, 260}, 8, withAlpha(kWhite, 0.5f));
    return c;
}

// A yellow tape measure hanging from a hook, ticks and numbers along it.
Canvas drawHangingTape(const Font& font) {
    Canvas c(70, 300);
    c.fillCircle(35, 14, 10, rgb(0x9e9e9e));
    c.fillCircle(35, 14, 5, kWhite);
    c.fillRoundRect(14, 22, 42, 270, 6, rgb(0xffd54f));
    c.strokeRoundRect(14, 22, 42, 270, 6, 2, rgb(0xc49000));
    // Ticks stand 10 apart, and each fifth one is long and numbered: i = 0 gives 1, i = 5 gives 2,
    // and i = 25 gives 6.
    for (int i = 0; i < 26; ++i) {
        const float y = 30 + static_cast<float>(i) * 10;
        c.fillRect(14, y, i % 5 == 0 ? 16 : 8, 2, rgb(0x5d4037));
        if (i % 5 == 0) kit::label(c, font, std::to_string(i / 5 + 1), 12, 44, y + 2, rgb(0x5d4037));
    }
    c.fillRoundRect(16, 280, 38, 14, 4, rgb(0x9e9e9e));
    return c;
}

// The instruction board: the small model stands at its left, the text sits right of the middle.
Canvas drawBoard() {
    Canvas c(720, 240);
    c.fillRoundRect(6, 30, 708, 206, 40, withAlpha(kBlack, 0.2f));
    c.fillRoundRect(0, 22, 714, 206, 40, rgb(0xf06292));
    c.fillRoundRect(14, 36, 686, 178, 30, Paint::linear({0, 36}, rgb(0xfffaf3), {0, 214}, rgb(0xffe8f0)));
    c.strokeRoundRect(26, 48, 662, 154, 24, 4, withAlpha(rgb(0xf06292), 0.35f));
    for (float x = 46; x < 680; x += 22) c.fillRect(x, 54, 10, 3, withAlpha(rgb(0xf06292), 0.5f));
    return c;
}

// All the instruction pictures share one size and text position, so one can replace another
// without moving.
Canvas drawInstruction(const Font& font, const std::string& first, const std::string& second) {
    Canvas c(280, 120);
    kit::label(c, font, first, 40, 140, 38, rgb(0xad1457), kWhite, 3, 270);
    kit::label(c, font, second, 40, 140, 86, rgb(0xad1457), kWhite, 3, 270);
    return c;
}

Canvas drawBasket() {
    Canvas c(260, 180);
    c.fill(shapes::positive({{10, 60}, {250, 60}, {220, 176}, {40, 176}}), rgb(0xc8a165));
    // The bands shorten by 0.25 per side for each step down, close to the basket's own slope of 30
    // / 116, so their ends stay just inside its edges.
    for (float y = 70; y < 176; y += 18) c.line({14 + (y - 60) * 0.25f, y}, {246 - (y - 60) * 0.25f, y}, 6, rgb(0xa67c46));
    // Each upright leans a fifth of its distance toward the centre at 130: the one at x 30 ends at
    // 50, the one at 238 ends at about 216.
    for (float x = 30; x < 240; x += 26) c.line({x, 62}, {x + (130 - x) * 0.2f, 174}, 4, withAlpha(rgb(0x8d6e3c), 0.6f));
    // Drawn after the weave to cover the uprights' top ends and the basket's upper edge.
    c.fillRoundRect(2, 48, 256, 22, 11, rgb(0xa67c46));
    c.strokeEllipse(130, 58, 100, 52, 10, rgb(0xa67c46));
    return c;
}

Canvas drawShadow() {
    Canvas c(280, 40);
    c.fillEllipse(140, 20, 136, 18, Paint::radial({140, 20}, 136, withAlpha(kBlack, 0.35f), withAlpha(kBlack, 0.0f)));
    return c;
}

// The flag only turns the arrow: true puts its point at y 32, above the base, so it points up;
// false puts it at 58, pointing down.
Canvas drawFoldButton(bool open) {
    Canvas c(90, 90);
    kit::roundFace(c, 45, 45, 42, rgb(0x7e57c2));
    if (open) {
        c.fill(shapes::positive({{28, 56}, {62, 56}, {45, 32}}), kWhite);
    } else {
        c.fill(shapes::positive({{28, 34}, {62, 34}, {45, 58}}), kWhite);
    }
    return c;
}

Canvas drawButtonPanel() {
    Canvas c(110, 420);
    c.fillRoundRect(4, 4, 102, 412, 40, withAlpha(rgb(0x7e57c2), 0.85f));
    c.strokeRoundRect(10, 10, 90, 400, 34, 4, withAlpha(kWhite, 0.7f));
    return c;
}

}  // namespace

// The lambdas keep a reference to the context's font, not a copy, so the context must outlive
// every call the manifest makes to them.
void addRoomArt(Manifest& m, const ArtContext& ctx) {
    const Font& font = ctx.font;
    m.addPicture("content/bg/tailor/style.png", drawRoomBackground);
    m.addPicture("content/tailor/tape_1.png", [&font] { return drawHangingTape(font); });
    m.addPicture("content/tailor/text_bg.png", drawBoard);
    const char* lines[][2] = {{"Measure", "the model!"}, {"Choose", "a style!"}, {"Pick", "a fabric!"},  {"Iron", "the fabric!"},
                              {"Cut along", "the lines!"}, {"Sew it", "together!"}, {"Decorate", "your design!"}};
    // The bound must match the rows of the table above; a new instruction needs both changed.
    for (int i = 0; i < 7; ++i) {
        // Copied into strings and captured by value, because the table and these locals are gone
        // once the function returns.
        const std::string first = lines[i][0], second = lines[i][1];
        m.addPicture("content/tailor/text_" + std::to_string(i + 1) + ".png",
                     [&font, first, second] { return drawInstruction(font, first, second); });
    }
    m.addPicture("studio/animation/TailorBasket/basket.png", drawBasket);
    m.addPicture("studio/animation/TailorBasket/shadow.png", drawShadow);
    // Fold shows the arrow pointing down, Unfold the one pointing up.
    m.addPicture("ui/public/btn_Fold.png", [] { return drawFoldButton(false); });
    m.addPicture("ui/public/btn_Unfold.png", [] { return drawFoldButton(true); });
    // Both names get the same picture, so a change to the panel reaches both.
    m.addPicture("content/public/btn_bg_android.png", drawButtonPanel);
    m.addPicture("content/public/btn_bg.png", drawButtonPanel);
    m.addPicture("ui/studio_ui/sewing/btn_ok.png", [&font] { return kit::wordButton(font, 180, 100, rgb(0x43a047), "OK"); });
}

}  // namespace assetgen::tailor

namespace assetgen {

// Leaves out the ironing, cutting and sewing pictures, which addTailorSewArt adds; a full set
// needs both calls. The context is passed on by reference, so addRoomArt's lifetime rule binds
// this function's caller too.
void addTailorArt(Manifest& manifest, const ArtContext& context) {
    tailor::addRoomArt(manifest, context);
    tailor::addModelArt(manifest, context);
    tailor::addGarmentArt(manifest, context);
    tailor::addStepArt(manifest, context);
}

}  // namespace assetgen
