// The corner buttons of every scene after the cover and the cover's play and rate buttons.
#include <functional>
#include <string>

#include "ArtKit.h"
#include "Families.h"

namespace assetgen {
namespace {

using Icon = std::function<void(Canvas&, float cx, float cy, float size)>;

// A round button with an icon above its word, as the corner strip shows them.
Canvas cornerButton(const Font& font, int size, Color base, const std::string& word, const Icon& icon) {
    Canvas c(size, size);
    // The measures below are fractions of the size, so one function serves any size. At 110 the
    // face gets a radius of 54, one pixel short of the edge, and the icon is centred at (55, 44)
    // with size 44, leaving room for the word.
    const float s = static_cast<float>(size);
    kit::roundFace(c, s * 0.5f, s * 0.5f, s * 0.5f - 1.0f, base);
    icon(c, s * 0.5f, s * 0.4f, s * 0.4f);
    kit::label(c, font, word, s * 0.17f, s * 0.5f, s * 0.74f, kWhite, shade(base, -0.5f), 2, s * 0.7f);
    return c;
}

// The lambda copies colour, word and icon, but holds a reference to the font inside ctx. That font
// must therefore outlive any use the manifest makes of the lambda.
void addCorner(Manifest& m, const ArtContext& ctx, const std::string& name, Color base, const std::string& word, Icon icon) {
    const Font& font = ctx.font;
    m.addPicture("ui/studio_ui/btn/" + name + ".png",
                 [&font, base, word, icon] { return cornerButton(font, 110, base, word, icon); });
}

// Binds the colour, turning a five-argument drawing function into an Icon. A function pointer must
// match this signature exactly, which is why iconGear, with its optional sixth argument, is
// wrapped in a lambda by the callers instead.
Icon white(void (*draw)(Canvas&, float, float, float, Color)) {
    return [draw](Canvas& c, float x, float y, float s) { draw(c, x, y, s, kWhite); };
}

Canvas drawer() {
    Canvas c(130, 380);
    // The dark shape goes first, 2 right and 4 down from the panel, so it shows as a shadow.
    // Radius 59 is half the width of 118, which makes both ends semicircles.
    c.fillRoundRect(6, 6, 118, 368, 59, withAlpha(kBlack, 0.2f));
    c.fillRoundRect(4, 2, 118, 368, 59, withAlpha(rgb(0xfff4fb), 0.92f));
    // The 4-pixel stroke straddles the panel's edge and so reaches y = 0; moving the panel up
    // would cut it.
    c.strokeRoundRect(4, 2, 118, 368, 59, 4, rgb(0xf48fb1));
    return c;
}

Canvas playButton(const Font& font) {
    Canvas c(260, 260);
    const Color green = rgb(0x43c05a);
    kit::roundFace(c, 130, 130, 126, green);
    kit::iconPlay(c, 136, 96, 86, kWhite);
    kit::label(c, font, "Play", 62, 130, 186, kWhite, shade(green, -0.55f), 4, 200);
    return c;
}

Canvas rateUsButton(const Font& font) {
    Canvas c(150, 150);
    const Color orange = rgb(0xff9f1c);
    kit::roundFace(c, 75, 75, 72, orange);
    kit::iconStar(c, 75, 60, 62, rgb(0xfff176));
    kit::label(c, font, "Rate", 28, 75, 112, kWhite, shade(orange, -0.55f), 3, 120);
    return c;
}

}  // namespace

void addButtonArt(Manifest& m, const ArtContext& ctx) {
    addCorner(m, ctx, "btn_home", rgb(0x3fa9f5), "Home", white(kit::iconHome));
    addCorner(m, ctx, "btn_map", rgb(0x4cbb5e), "Map", white(kit::iconMap));
    addCorner(m, ctx, "btn_next", rgb(0xff9f1c), "Next", white(kit::iconArrow));
    addCorner(m, ctx, "btn_rate", rgb(0xf7c531), "Rate", white(kit::iconStar));
    addCorner(m, ctx, "btn_more", rgb(0x9b5de5), "More", white(kit::iconGrid));
    addCorner(m, ctx, "btn_reward", rgb(0xff5d8f), "Gift", white(kit::iconGift));
    addCorner(m, ctx, "btn_unfold", rgb(0x26b3a8), "Set",
              [](Canvas& c, float x, float y, float s) { kit::iconGear(c, x, y, s, kWhite); });
    addCorner(m, ctx, "btn_unfold_on", shade(rgb(0x26b3a8), -0.25f), "Set",
              [](Canvas& c, float x, float y, float s) { kit::iconGear(c, x, y, s, kWhite, 0.2f); });
    addCorner(m, ctx, "btn_music", rgb(0xff6fb5), "Music", white(kit::iconNote));
    addCorner(m, ctx, "btn_music_off", rgb(0x9e9e9e), "Off", [](Canvas& c, float x, float y, float s) {
        kit::iconNote(c, x, y, s, kWhite);
        // Drawn after the note so that the bar crosses it. With s = 44 it runs 24.2 pixels each
        // way from the icon's centre.
        c.line({x - s * 0.55f, y - s * 0.55f}, {x + s * 0.55f, y + s * 0.55f}, s * 0.13f, rgb(0xe53950));
    });
    m.addPicture("ui/studio_ui/btn/drawer.png", drawer);

    const Font& font = ctx.font;
    m.addPicture("ui/studio_ui/home/btn_play.png", [&font] { return playButton(font); });
    m.addPicture("ui/studio_ui/home/btn_rateus.png", [&font] { return rateUsButton(font); });
}

}  // namespace assetgen
