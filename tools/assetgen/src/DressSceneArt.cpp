// The dress-up scene's pictures: every ready-made item in the frame of the slot it fills
// ("content/dress/<category>/<n>.png", or "<n>_<part>.png" for the numbered hair and shoe slots), the grid
// icons on their base card, the ten category buttons, the panels and check boxes of "ui/dress_table.csb"
// and the boutique background.
#include <cmath>
#include <functional>
#include <string>

#include "ArtKit.h"
#include "DressArt.h"
#include "Families.h"

namespace assetgen::dress {
namespace {

using Draw = std::function<void(Sketch&)>;

std::string itemName(const std::string& category, int n, int part = 0) {
    std::string name = "content/dress/" + category + "/" + std::to_string(n);
    if (part > 0) name += "_" + std::to_string(part);
    return name + ".png";
}

// A picture of the whole frame of `slotName`, one pixel a figure unit.
Canvas inFrame(const std::string& slotName, const Draw& draw) {
    const Box frame = slot(slotName).frame;
    Canvas c(static_cast<int>(std::ceil(frame.width())), static_cast<int>(std::ceil(frame.height())));
    Sketch s{c, Pen::over(frame)};
    draw(s);
    return c;
}

// What the item looks like worn, for its icon: hair on the girl's head, a pair of shoes, the garment.
Draw itemLook(const std::string& category, int n) {
    if (category == "hair") {
        return [n](Sketch& s) {
            if (hairHasBack(n)) drawHairBack(s, n);
            drawHead(s);
            drawHairFront(s, n);
        };
    }
    if (category == "shoes") {
        return [n](Sketch& s) {
            drawShoe(s, n, -1.0f);
            drawShoe(s, n, 1.0f);
        };
    }
    if (category == "top") return [n](Sketch& s) { drawTop(s, n); };
    if (category == "bottom") return [n](Sketch& s) { drawBottom(s, n); };
    if (category == "dress") return [n](Sketch& s) { drawDress(s, n); };
    if (category == "coat") return [n](Sketch& s) { drawCoat(s, n); };
    if (category == "tie") return [n](Sketch& s) { drawTie(s, n); };
    if (category == "bag") return [n](Sketch& s) { drawBag(s, n); };
    return [n](Sketch& s) { drawSocks(s, n); };
}

Canvas icon(const std::string& category, int n, int size) {
    Canvas c(size, size);
    const float side = static_cast<float>(size);
    Sketch s{c, Pen::fit(iconArea(category), side, side, side * 0.06f)};
    itemLook(category, n)(s);
    return c;
}

void addItems(Manifest& m) {
    for (const CategorySpec& category : categories()) {
        const std::string name = category.name;
        for (int n = 1; n <= category.items; ++n) {
            if (name == "hair") {
                m.addPicture(itemName(name, n, 1), [n] { return inFrame("hair_1", [n](Sketch& s) { drawHairFront(s, n); }); });
                if (hairHasBack(n)) {
                    m.addPicture(itemName(name, n, 2), [n] { return inFrame("hair_2", [n](Sketch& s) { drawHairBack(s, n); }); });
                }
            } else if (name == "shoes") {
                m.addPicture(itemName(name, n, 1), [n] { return inFrame("shoes_1", [n](Sketch& s) { drawShoe(s, n, -1.0f); }); });
                m.addPicture(itemName(name, n, 2), [n] { return inFrame("shoes_2", [n](Sketch& s) { drawShoe(s, n, 1.0f); }); });
            } else {
                m.addPicture(itemName(name, n), [name, n] { return inFrame(name, itemLook(name, n)); });
            }
            m.addPicture("content/dress/" + name + "/icon/" + std::to_string(n) + ".png", [name, n] { return icon(name, n, 120); });
        }
    }
}

// ---- the scene's own pictures ----

Canvas baseCard() {
    Canvas c(140, 140);
    c.fillRoundRect(6, 9, 128, 128, 26, withAlpha(kBlack, 0.18f));
    c.fillRoundRect(4, 4, 128, 128, 26, rgb(0xf8a5c8));
    c.fillRoundRect(10, 10, 116, 116, 21, Paint::linear({0, 10}, kWhite, {0, 126}, rgb(0xfff0f6)));
    return c;
}

Canvas categoryButton(const Font& font, const std::string& category) {
    Canvas c(104, 104);
    kit::roundFace(c, 52, 52, 51, category == "diy" ? rgb(0xffb74d) : rgb(0xf48fb1));
    c.fillCircle(52, 50, 38, withAlpha(kWhite, 0.92f));
    if (category == "diy") {
        // A little garment and the word: what the workshop made.
        Canvas look = icon("top", 2, 62);
        c.draw(look, 21, 16);
        kit::label(c, font, "DIY", 22, 52, 76, kWhite, rgb(0xe65100), 2);
    } else {
        const int n = category == "hair" ? 6 : 1;
        Canvas look = icon(category, n, 70);
        c.draw(look, 17, 15);
    }
    return c;
}

Canvas strip() {
    Canvas c(132, 600);
    c.fillRoundRect(6, 8, 122, 590, 50, withAlpha(kBlack, 0.18f));
    c.fillRoundRect(4, 2, 122, 590, 50, withAlpha(rgb(0xfff4fb), 0.94f));
    c.strokeRoundRect(4, 2, 122, 590, 50, 5, rgb(0xf48fb1));
    return c;
}

// The grid's panel. The grid stands 15 points right of the panel's middle and lays its one column from its
// left edge, so the body is drawn round where the items come: from x 5 to 165.
Canvas gridPanel() {
    Canvas c(170, 600);
    c.fillRoundRect(7, 10, 162, 588, 30, withAlpha(kBlack, 0.2f));
    c.fillRoundRect(3, 4, 164, 588, 30, rgb(0xf06292));
    c.fillRoundRect(10, 12, 150, 572, 24, Paint::linear({0, 12}, rgb(0xfff7fb), {0, 584}, rgb(0xffe4ef)));
    for (int i = 0; i < 10; ++i) c.fillCircle(6.5f, 40.0f + static_cast<float>(i) * 55, 4, i % 2 ? rgb(0xffd54f) : kWhite);
    return c;
}

Canvas arrowButton(bool pointsLeft, Color base) {
    Canvas c(72, 72);
    kit::roundFace(c, 36, 36, 35, base);
    const float d = pointsLeft ? -1.0f : 1.0f;
    c.fill(shapes::positive({{36 + d * 16, 34}, {36 - d * 10, 16}, {36 - d * 10, 52}}), kWhite);
    return c;
}

Canvas returnButton() {
    Canvas c(72, 72);
    kit::roundFace(c, 36, 36, 35, rgb(0x4fc3f7));
    c.polyline({{48, 46}, {48, 28}, {26, 28}}, 7, kWhite);
    c.fill(shapes::positive({{16, 28}, {30, 16}, {30, 40}}), kWhite);
    return c;
}

// The boutique: striped wallpaper, a lit arch behind the girl, a wooden floor with a round rug.
Canvas boutique() {
    Canvas c(768, 1136);
    c.clear(rgb(0xfde4ee));
    for (int x = 0; x < 768; x += 64) c.fillRect(static_cast<float>(x), 0, 30, 800, rgb(0xfbd3e3));
    for (int i = 0; i < 14; ++i) {
        const float x = 20.0f + static_cast<float>(i) * 56, y = 60 + 18 * std::sin(static_cast<float>(i) * 0.9f);
        c.fillCircle(x, y, 9, i % 3 == 0 ? rgb(0xfff59d) : i % 3 == 1 ? rgb(0x80deea) : rgb(0xf8bbd0));
    }
    c.polyline({{0, 50}, {200, 80}, {400, 56}, {600, 84}, {768, 52}}, 3, rgb(0xb39ddb));
    // The arch, centred over the girl (design x 260 is 324 in the picture).
    c.fillRoundRect(164, 150, 320, 700, 160, rgb(0xf48fb1));
    c.fillRoundRect(180, 166, 288, 690, 144, Paint::radial({324, 420}, 360, rgb(0xfffde7), rgb(0xffe0ef)));
    for (int i = 0; i < 9; ++i) kit::iconStar(c, 200.0f + static_cast<float>(i % 3) * 120, 230.0f + static_cast<float>(i / 3) * 170, 22, withAlpha(kWhite, 0.9f));
    // Floor and rug.
    c.fillRect(0, 800, 768, 336, Paint::linear({0, 800}, rgb(0xd7a77a), {0, 1136}, rgb(0xb98458)));
    for (int y = 830; y < 1136; y += 42) c.line({0, static_cast<float>(y)}, {768, static_cast<float>(y)}, 3, rgb(0xa8734c));
    c.fillRect(0, 790, 768, 14, rgb(0xf8f1e7));
    c.fillEllipse(324, 900, 230, 56, rgb(0xce93d8));
    c.fillEllipse(324, 898, 200, 44, rgb(0xe1bee7));
    return c;
}

}  // namespace

void addSceneArt(Manifest& m, const ArtContext& ctx) {
    addItems(m);
    const Font& font = ctx.font;
    m.addPicture("content/dress/dizuo.png", baseCard);
    for (const char* name : {"diy", "hair", "top", "bottom", "tie", "dress", "coat", "socks", "shoes", "bag"}) {
        const std::string category = name;
        m.addPicture("ui/dress/btn_" + category + ".png", [&font, category] { return categoryButton(font, category); });
    }
    m.addPicture("ui/dress/strip.png", strip);
    m.addPicture("ui/dress/pop_bg.png", gridPanel);
    m.addPicture("ui/dress/btn_down.png", [] { return arrowButton(false, rgb(0xba68c8)); });
    m.addPicture("ui/dress/btn_down_on.png", [] { return arrowButton(true, rgb(0xba68c8)); });
    m.addPicture("ui/dress/btn_return.png", returnButton);
    m.addPicture("content/bg/dress_bg.png", boutique);
}

}  // namespace assetgen::dress

namespace assetgen {

void addDressArt(Manifest& manifest, const ArtContext& context) {
    dress::addModelArt(manifest, context);
    dress::addSceneArt(manifest, context);
}

}  // namespace assetgen
