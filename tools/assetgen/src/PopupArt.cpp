// The modal question box (its panel, the three questions, the answer buttons) and the rate prompt.
#include <string>

#include "ArtKit.h"
#include "Families.h"

namespace assetgen {
namespace {

const Color kPink = rgb(0xf06292);
const Color kInk = rgb(0x5b2a6e);

Canvas questionPanel() {
    Canvas c(560, 460);
    kit::panel(c, 0, 0, 560, 460, 48, kPink);
    // A bow on the top edge so the box reads as part of the game rather than a system dialog.
    kit::heart(c, 280, 44, 60, rgb(0xffd54f));
    return c;
}

// A question drawn as a picture, the way the popup's image view shows it.
Canvas question(const Font& font, const std::string& text) {
    Canvas c(480, 120);
    kit::label(c, font, text, 50, 240, 60, kInk, kWhite, 4, 460);
    return c;
}

Canvas ratePanel(const Font& font) {
    Canvas c(560, 560);
    kit::panel(c, 0, 0, 560, 560, 48, rgb(0xffa726));
    kit::label(c, font, "Rate us!", 64, 276, 100, rgb(0xff7043), kWhite, 5, 440);
    for (int i = 0; i < 5; ++i) {
        const float x = 276.0f + static_cast<float>(i - 2) * 84.0f;
        c.fill(shapes::star(x + 2, 232 + 4, 38, 17, 5), withAlpha(kBlack, 0.18f));
        c.fill(shapes::star(x, 232, 38, 17, 5), Paint::linear({0, 196}, rgb(0xfff59d), {0, 268}, rgb(0xffb300)));
    }
    kit::label(c, font, "Do you like", 40, 276, 322, kInk, kTransparent, 0, 440);
    kit::label(c, font, "this game?", 40, 276, 372, kInk, kTransparent, 0, 440);
    return c;
}

Canvas closeButton() {
    Canvas c(80, 80);
    const Color red = rgb(0xef5350);
    kit::roundFace(c, 40, 40, 38, red);
    kit::iconCross(c, 40, 38, 34, kWhite);
    return c;
}

void addWord(Manifest& m, const Font& font, const std::string& path, Color base, const std::string& word) {
    m.addPicture(path, [&font, base, word] { return kit::wordButton(font, 200, 96, base, word); });
}

}  // namespace

void addPopupArt(Manifest& m, const ArtContext& ctx) {
    const Font& font = ctx.font;
    const std::string dir = "ui/studio_ui/popup/";
    m.addPicture(dir + "bg.png", questionPanel);
    m.addPicture(dir + "text.png", [&font] { return question(font, "Quit the game?"); });
    m.addPicture(dir + "text1.png", [&font] { return question(font, "Leave for the map?"); });
    m.addPicture(dir + "text2.png", [&font] { return question(font, "Back to the cover?"); });
    addWord(m, font, dir + "btn_yes.png", rgb(0x43c05a), "Yes");
    addWord(m, font, dir + "btn_no.png", rgb(0xef5350), "No");
    addWord(m, font, dir + "btn_leave.png", rgb(0xff9f1c), "Leave");
    addWord(m, font, dir + "btn_stay.png", rgb(0x3fa9f5), "Stay");

    const std::string rate = "ui/studio_ui/popup_rate/";
    m.addPicture(rate + "bg.png", [&font] { return ratePanel(font); });
    addWord(m, font, rate + "btn_rate.png", rgb(0x43c05a), "Rate");
    addWord(m, font, rate + "btn_later.png", rgb(0x9e9e9e), "Later");
    m.addPicture(rate + "btn_close.png", closeButton);
}

}  // namespace assetgen
