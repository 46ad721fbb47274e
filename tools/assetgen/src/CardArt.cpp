// The card-design table's pictures: six cards of one scalloped outline (the first card's outline clips
// every layer), five greeting formats, eight stickers, the wipe and eight pens, four frame sets that show
// around the card, and the signature strip in the card's lower third, whose opaque part takes the ink.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "DesignArt.h"
#include "Families.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kCardW = 340;
constexpr int kCardH = 400;
const Color kLine = rgb(0x5d3a2e);

// The eight pens in the card scene's order.
const Color kPens[8] = {rgb(0xde3e3e), rgb(0x623a01), rgb(0x9b0190), rgb(0x1c83de),
                        rgb(0x6b0ecf), rgb(0x02ac53), rgb(0xbac400), rgb(0x1cd0c2)};

// A rounded card whose edge is a row of small scallops.
Path cardOutline(float inset) {
    // The body is inset by 8 more than the scallops, whose circles of radius 10 sit 10 inside the
    // limits and so touch them. The pieces overlap and count on the non-zero winding rule to fill
    // as one shape.
    const float x0 = inset, y0 = inset, x1 = kCardW - inset, y1 = kCardH - inset;
    Path path{shapes::roundRect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, 26)};
    // With inset 0 the centres run from 30 to 310 in steps of 28, eleven circles on the top and as
    // many on the bottom. The 30 kept free at both ends leaves the body's rounded corners visible.
    for (float x = x0 + 30; x <= x1 - 30; x += 28) {
        path.push_back(shapes::circle(x, y0 + 10, 10));
        path.push_back(shapes::circle(x, y1 - 10, 10));
    }
    // The height is no multiple of the step: with inset 0 the centres run from 30 to 366, short of
    // the limit of 370.
    for (float y = y0 + 30; y <= y1 - 30; y += 28) {
        path.push_back(shapes::circle(x0 + 10, y, 10));
        path.push_back(shapes::circle(x1 - 10, y, 10));
    }
    return path;
}

// The border colour fills the outer outline and tints the thin inner line; the paper colour is the
// lower end of the gradient.
struct CardLook {
    Color paper;
    Color border;
};
// Indexed by card number minus one. A seventh card needs an entry here as well as a longer loop in
// addCardArt.
const CardLook kCards[6] = {{rgb(0xfce4ec), rgb(0xf06292)}, {rgb(0xe0f2f1), rgb(0x26a69a)}, {rgb(0xfff9c4), rgb(0xfbc02d)},
                            {rgb(0xe3f2fd), rgb(0x42a5f5)}, {rgb(0xede7f6), rgb(0x9575cd)}, {rgb(0xffe0b2), rgb(0xff7043)}};

// Draws the small ornament that card n repeats in its four corners, centred near (x, y). Card 6
// has no case of its own and takes the default.
void cornerMotif(Canvas& c, int n, float x, float y, float size) {
    switch (n) {
        case 1: kit::heart(c, x, y, size, rgb(0xec407a)); break;
        case 2: c.fill(shapes::star(x, y, size * 0.5f, size * 0.22f, 5), rgb(0xffca28)); break;
        case 3: design::flower(c, x, y, size * 0.5f, 5, rgb(0xffffff), rgb(0xff9800)); break;
        case 4:
            // Three overlapping discs of one opaque white melt into a single puffy shape, with no
            // seams between them.
            c.fillCircle(x - size * 0.2f, y, size * 0.22f, kWhite);
            c.fillCircle(x + size * 0.12f, y - size * 0.08f, size * 0.28f, kWhite);
            c.fillCircle(x + size * 0.32f, y + size * 0.04f, size * 0.18f, kWhite);
            break;
        case 5:
            c.fillEllipse(x - size * 0.18f, y, size * 0.2f, size * 0.26f, rgb(0xb39ddb));
            c.fillEllipse(x + size * 0.18f, y, size * 0.2f, size * 0.26f, rgb(0xb39ddb));
            // The bar is 6 wide whatever the size, hence the fixed offset of 3 that centres it on
            // x. It comes last to cover the gap between the two ellipses.
            c.fillRoundRect(x - 3, y - size * 0.25f, 6, size * 0.5f, 3, kLine);
            break;
        default:
            for (int k = 0; k < 3; ++k) {
                c.fill(shapes::ring(shapes::sector(x, y + size * 0.2f, size * 0.5f - k * 6, kPi, 2 * kPi),
                                    shapes::sector(x, y + size * 0.2f, size * 0.5f - k * 6 - 6, kPi, 2 * kPi)),
                       k == 0 ? rgb(0xef5350) : k == 1 ? rgb(0xffee58) : rgb(0x42a5f5));
            }
            break;
    }
}

// Accepts n from 1 to 6; the lookup is not checked, so other numbers would read outside the table.
Canvas card(int n) {
    const CardLook& look = kCards[n - 1];
    Canvas c(kCardW, kCardH);
    // The same outline is filled twice, first in the border colour and then 8 pixels further in
    // with paper. What remains of the first fill is the border, so the order matters.
    c.fill(cardOutline(0), look.border);
    c.fill(cardOutline(8), Paint::linear({0, 0}, shade(look.paper, 0.4f), {0, static_cast<float>(kCardH)}, look.paper));
    c.strokeRoundRect(30, 30, kCardW - 60, kCardH - 60, 18, 3, withAlpha(look.border, 0.6f));
    // The four points mirror each other: 52 from the left matches 340 - 288, and 52 from the top
    // matches 400 - 348. Changing the card's size means changing these too.
    for (const Point p : {Point{52, 52}, Point{288, 52}, Point{52, 348}, Point{288, 348}}) cornerMotif(c, n, p.x, p.y, 34);
    return c;
}

// A greeting across the top of the card and a picture under it; the lower third stays free to sign.
Canvas format(const Font& font, int n) {
    // The canvas has the card's size and stays transparent around the drawing, so laying it at (0,
    // 0) on a card lines both up. The icon code in addCardArt does just that.
    Canvas c(kCardW, kCardH);
    struct Greeting {
        const char* words;
        Color colour;
    };
    const Greeting greetings[5] = {{"Happy Birthday!", rgb(0xe91e63)}, {"I Love You", rgb(0xd32f2f)}, {"Thank You!", rgb(0x00897b)},
                                   {"Best Friends", rgb(0x5e35b1)}, {"Hello!", rgb(0xf57c00)}};
    const Greeting& g = greetings[n - 1];
    // A half-transparent white band from 40 to 300 lets the greeting stand out on any card; radius
    // 29 is half its height, giving round ends.
    c.fillRoundRect(40, 56, 260, 58, 29, withAlpha(kWhite, 0.85f));
    kit::label(c, font, g.words, 34, 170, 86, g.colour, kWhite, 3, 240);
    // The picture's parts are placed relative to this height. Raising it moves them towards the
    // signing space: the sun's rays already end near y = 263, and the lower third starts at about
    // 267.
    const float cy = 190;
    switch (n) {
        case 1:  // a cake with candles
            c.fillRoundRect(110, cy - 10, 120, 56, 10, rgb(0xf8bbd0));
            c.fillRoundRect(104, cy + 40, 132, 16, 6, rgb(0xffffff));
            // A candle spans y = 146 to 180, ending where the cake begins. Its flame spans 128 to
            // 148 and overlaps the candle by 2, so no gap shows.
            for (float x : {135.0f, 170.0f, 205.0f}) {
                c.fillRoundRect(x - 4, cy - 44, 8, 34, 3, rgb(0x64b5f6));
                c.fillEllipse(x, cy - 52, 6, 10, rgb(0xffb300));
            }
            break;
        case 2:
            kit::heart(c, 140, cy + 10, 70, rgb(0xe53935));
            kit::heart(c, 205, cy + 20, 56, rgb(0xf06292));
            break;
        case 3:
            design::flower(c, 130, cy + 10, 40, 6, rgb(0xffab91), rgb(0xffeb3b));
            design::flower(c, 210, cy + 16, 34, 5, rgb(0x80deea), rgb(0xffeb3b));
            break;
        case 4:
            c.fill(shapes::star(130, cy + 10, 40, 17, 5), rgb(0xffca28));
            c.fill(shapes::star(210, cy + 10, 40, 17, 5), rgb(0xba68c8));
            break;
        default:
            c.fillCircle(170, cy + 14, 40, rgb(0xffeb3b));
            for (int k = 0; k < 10; ++k) {
                // Ten rays, 36 degrees apart. They start at radius 48, leaving a ring of 8 pixels
                // free around the disc of radius 40.
                const float a = 2 * kPi * k / 10.0f;
                c.line({170 + std::cos(a) * 48, cy + 14 + std::sin(a) * 48}, {170 + std::cos(a) * 62, cy + 14 + std::sin(a) * 62}, 5,
                       rgb(0xffb300));
            }
            c.fillCircle(157, cy + 6, 5, kLine);
            c.fillCircle(183, cy + 6, 5, kLine);
            // With y pointing down, the larger y of the middle point bends the mouth into a smile.
            c.polyline({{152, cy + 24}, {170, cy + 34}, {188, cy + 24}}, 4, kLine);
            break;
    }
    return c;
}

// Draws sticker n on a transparent square. Numbers 1 to 7 have their own cases and 8 takes the
// default, so a new sticker needs a case before the loop in addCardArt grows.
Canvas sticker(int n) {
    Canvas c(110, 110);
    switch (n) {
        case 1: kit::heart(c, 55, 58, 90, Paint::radial({40, 40}, 70, rgb(0xff80ab), rgb(0xe91e63))); break;
        case 2:
            c.fill(shapes::star(55, 58, 50, 22, 5), Paint::radial({55, 50}, 50, rgb(0xfff59d), rgb(0xffa000)));
            // Repeats the star's numbers from the fill above; both calls must change together or
            // the outline leaves the shape.
            design::outline(c, shapes::star(55, 58, 50, 22, 5), 3, rgb(0xe65100));
            break;
        case 3:  // a balloon
            c.fillEllipse(55, 44, 32, 38, Paint::radial({45, 32}, 40, rgb(0x90caf9), rgb(0x1e88e5)));
            // The knot starts at y = 82, the lowest point of the balloon (44 + 38), and its tip at
            // (55, 88) is where the string begins.
            c.fill(shapes::positive({{50, 82}, {60, 82}, {55, 88}}), rgb(0x1e88e5));
            c.polyline({{55, 88}, {50, 98}, {58, 106}}, 2, kLine);
            c.fillEllipse(44, 30, 8, 12, withAlpha(kWhite, 0.6f));
            break;
        case 4:  // a gift
            c.fillRoundRect(16, 44, 78, 58, 8, rgb(0x66bb6a));
            c.fillRoundRect(10, 32, 90, 18, 6, rgb(0x81c784));
            // The ribbon runs from the lid's top at 32 to the box's bottom at 102 and is centred
            // on x = 55, the same x the bow uses.
            c.fillRect(48, 32, 14, 70, rgb(0xfdd835));
            design::bow(c, 55, 30, 50, rgb(0xfdd835));
            break;
        case 5: design::flower(c, 55, 55, 50, 6, rgb(0xce93d8), rgb(0xffeb3b)); break;
        case 6: {  // a teddy face
            // The ears come before the face, so the large disc hides their inner parts.
            for (float side : {-1.0f, 1.0f}) c.fillCircle(55 + side * 32, 26, 16, rgb(0xa1887f));
            c.fillCircle(55, 60, 44, rgb(0xbcaaa4));
            c.fillEllipse(55, 74, 20, 15, rgb(0xefebe9));
            c.fillCircle(40, 52, 5, kLine);
            c.fillCircle(70, 52, 5, kLine);
            c.fillEllipse(55, 68, 7, 5, kLine);
            break;
        }
        case 7: {  // a rainbow
            const Color bands[] = {rgb(0xef5350), rgb(0xffee58), rgb(0x66bb6a), rgb(0x42a5f5)};
            for (int k = 0; k < 4; ++k) {
                const float r = 50.0f - k * 9;
                // Bands are 9 thick and touch: the outer radii are 50, 41, 32 and 23, and each
                // inner radius equals the next outer one. With y pointing down, angles from pi to
                // 2 pi lie above the centre.
                c.fill(shapes::ring(shapes::sector(55, 84, r, kPi, 2 * kPi), shapes::sector(55, 84, r - 9, kPi, 2 * kPi)), bands[k]);
            }
            c.fillCircle(14, 86, 11, kWhite);
            c.fillCircle(96, 86, 11, kWhite);
            break;
        }
        default: {  // a cupcake
            c.fill(shapes::positive({{26, 62}, {84, 62}, {76, 104}, {34, 104}}), rgb(0xf48fb1));
            // The cup goes first so that the three cream discs, which reach below y = 62, cover
            // its straight upper rim.
            c.fillCircle(55, 50, 28, rgb(0xfff8e1));
            c.fillCircle(34, 60, 12, rgb(0xfff8e1));
            c.fillCircle(76, 60, 12, rgb(0xfff8e1));
            c.fillCircle(55, 22, 9, rgb(0xe53935));
            break;
        }
    }
    return c;
}

// The wipe (an eraser, item 1) and the eight felt pens (items 2 to 9).
Canvas penArt(int item) {
    // The art is transparent around the tool, so penIcon can lay it on a tile and categoryButton
    // on a round face. Items above 9 would read past the end of kPens.
    Canvas art(100, 100);
    if (item == 1) {
        const Contour eraser = shapes::rotated(shapes::roundRect(22, 36, 56, 30, 6), 50, 51, -0.5f);
        art.fill(eraser, rgb(0xf8bbd0));
        // The sleeve turns about the same point (50, 51) as the eraser, which is the eraser's own
        // centre, so both keep their alignment. It covers the right 32 of the 56 pixels.
        const Contour sleeve = shapes::rotated(shapes::roundRect(46, 36, 32, 30, 4), 50, 51, -0.5f);
        art.fill(sleeve, rgb(0x64b5f6));
        design::outline(art, eraser, 3, kLine);
        art.polyline({{18, 84}, {34, 78}, {50, 84}}, 3, withAlpha(kLine, 0.5f));
    } else {
        const Color ink = kPens[item - 2];
        // The pen is laid out flat along y = 52 and its pieces are turned by this one angle about
        // (50, 52). A piece with another angle or pivot would come loose.
        const float a = -0.8f;
        art.fill(shapes::rotated(shapes::roundRect(30, 44, 52, 16, 5), 50, 52, a), ink);
        art.fill(shapes::rotated(shapes::roundRect(38, 44, 30, 16, 2), 50, 52, a), shade(ink, 0.35f));
        art.fill(shapes::rotated(shapes::positive({{82, 46}, {96, 52}, {82, 58}}), 50, 52, a), rgb(0xf5deb3));
        // Repeats the last 5 pixels of the wooden tip in ink, so the point shows the colour the
        // pen writes with.
        art.fill(shapes::rotated(shapes::positive({{91, 50}, {96, 52}, {91, 54}}), 50, 52, a), ink);
        art.fill(shapes::rotated(shapes::roundRect(12, 44, 20, 16, 5), 50, 52, a), shade(ink, -0.25f));
        art.polyline({{14, 86}, {28, 80}, {42, 88}, {56, 80}}, 4, ink);
    }
    return art;
}

Canvas penIcon(int item) {
    const Canvas art = penArt(item);
    // A pen's tile takes the pen's own ink colour. The wipe has no entry in kPens, so it gets a
    // fixed colour; the test also keeps the index from becoming -1.
    Canvas c = design::iconTile(item == 1 ? rgb(0x90a4ae) : kPens[item - 2]);
    c.draw(art, 0, -2);
    return c;
}

// Frame sets stand behind the card, larger than it, so only their border shows around it.
constexpr int kSetW = 400;
// Against the card's 340 by 400, a set has 60 pixels more in width and 100 more in height: 30 and
// 50 per side if the two are centred.
constexpr int kSetH = 500;

Canvas frameSet(int n) {
    Canvas c(kSetW, kSetH);
    const float cx = kSetW / 2.0f;
    // This lies 30 below the middle of the canvas, at 280. The doily and the wreath subtract 30
    // again and so are centred on 250, while the confetti ring is centred on 270.
    const float cy = kSetH / 2.0f + 30;
    switch (n) {
        case 1:  // a lace doily
            for (int k = 0; k < 64; ++k) {
                const float a = 2 * kPi * k / 64.0f;
                c.fillCircle(cx + std::cos(a) * 188, cy - 30 + std::sin(a) * 236, 18, withAlpha(kWhite, 0.95f));
            }
            c.fillEllipse(cx, cy - 30, 190, 238, withAlpha(kWhite, 0.95f));
            // The same 64 angles as above put a pink dot in the middle of each scallop. This needs
            // a second loop because the large ellipse would cover dots drawn in the first.
            for (int k = 0; k < 64; ++k) {
                const float a = 2 * kPi * k / 64.0f;
                c.fillCircle(cx + std::cos(a) * 188, cy - 30 + std::sin(a) * 236, 6, rgb(0xf8bbd0));
            }
            break;
        case 2:  // a ribbon frame with a bow on top
            c.fillRoundRect(14, 40, kSetW - 28, kSetH - 60, 30, rgb(0xf06292));
            // The inner panel is 14 smaller on all four sides, which leaves a ribbon 14 wide.
            c.fillRoundRect(28, 54, kSetW - 56, kSetH - 88, 22, rgb(0xf8bbd0));
            design::bow(c, cx, 46, 150, rgb(0xe91e63));
            break;
        case 3:  // a wreath of flowers
            for (int k = 0; k < 22; ++k) {
                const float a = 2 * kPi * k / 22.0f;
                const Color petal = k % 3 == 0 ? rgb(0xffab91) : k % 3 == 1 ? rgb(0xfff59d) : rgb(0xce93d8);
                // The leaf is placed 4 pixels further out than its flower and drawn first, so it
                // peeks out from behind.
                c.fillEllipse(cx + std::cos(a) * 180, cy - 30 + std::sin(a) * 228, 24, 14, rgb(0x81c784));
                design::flower(c, cx + std::cos(a) * 176, cy - 30 + std::sin(a) * 224, 26, 5, petal, rgb(0xffeb3b));
            }
            break;
        default: {  // a party board: confetti round the edge and two balloons above
            c.fillRoundRect(10, 60, kSetW - 20, kSetH - 70, 34, Paint::linear({0, 60}, rgb(0xe1bee7), {0, kSetH}, rgb(0xce93d8)));
            const Color confetti[] = {rgb(0xff4081), rgb(0xffd740), rgb(0x40c4ff), rgb(0x69f0ae), rgb(0xffffff)};
            for (int k = 0; k < 40; ++k) {
                const float a = 2 * kPi * k / 40.0f;
                const float x = cx + std::cos(a) * 176;
                const float y = cy - 10 + std::sin(a) * 206;
                // Odd pieces are dots and even ones are strips turned to their angle on the ring.
                // Five colours and two shapes both divide 40, so the pattern closes without a
                // break.
                if (k % 2) {
                    c.fillCircle(x, y, 7, confetti[k % 5]);
                } else {
                    c.fill(shapes::rotated(shapes::roundRect(x - 9, y - 4, 18, 8, 3), x, y, a), confetti[k % 5]);
                }
            }
            for (float side : {-1.0f, 1.0f}) {
                // The balloons sit at x = 80 and 320. Their strings start at y = 96, the lowest
                // point of the ellipse (56 + 40), and bend in mirrored directions.
                const float bx = cx + side * 120;
                c.polyline({{bx, 96}, {bx - side * 8, 120}, {bx, 140}}, 2, rgb(0x8d6e63));
                c.fillEllipse(bx, 56, 32, 40, side < 0 ? rgb(0xff5252) : rgb(0x448aff));
                // The shine is left of the middle on both balloons, not mirrored, so the light
                // seems to come from one side.
                c.fillEllipse(bx - 10, 42, 8, 12, withAlpha(kWhite, 0.6f));
            }
            break;
        }
    }
    return c;
}

// The signature strip: opaque cream where the pen writes, with a faint line to sign on.
Canvas signatureArea() {
    Canvas c(240, 96);
    c.fillRoundRect(2, 2, 236, 92, 22, withAlpha(rgb(0xfffdf5), 1.0f));
    c.strokeRoundRect(3, 3, 234, 90, 21, 3, rgb(0xf3c6d6));
    // Dashes of 7 with gaps of 7: fourteen in all, the last from 206 to 213.
    for (float x = 24; x < 216; x += 14) c.line({x, 70}, {x + 7, 70}, 2, rgb(0xe0c4cf));
    return c;
}

// Accepts n from 1 to 5, in the order of the names in addCardArt. The symbols reuse the real art
// where they can, so a change to card 1, pen item 2 or frame set 2 shows up here too.
Canvas categoryButton(int n) {
    Canvas c(110, 110);
    const Color bases[5] = {rgb(0xf06292), rgb(0x7e57c2), rgb(0xffb300), rgb(0x29b6f6), rgb(0x66bb6a)};
    kit::roundFace(c, 55, 55, 52, bases[n - 1]);
    // The cases that assign to art replace this canvas, while the others draw on it.
    Canvas art(100, 100);
    switch (n) {
        case 1: art = design::fitted(card(1), 100, 14); break;
        case 2: art.fillRoundRect(22, 24, 56, 18, 9, kWhite); art.fillRoundRect(26, 50, 48, 8, 4, kWhite); art.fillRoundRect(26, 64, 48, 8, 4, kWhite); break;
        case 3: kit::heart(art, 50, 52, 56, kWhite); break;
        case 4: art = penArt(2); break;
        default: art = design::fitted(frameSet(2), 100, 16); break;
    }
    // An offset of 5 centres 100 pixels in 110; the 3 puts the symbol 2 pixels above the middle.
    c.draw(art, 5, 3);
    return c;
}

}  // namespace

void addCardArt(Manifest& m, const ArtContext& ctx) {
    const std::string root = "content/card/";
    const Color rim = rgb(0xf48fb1);
    // The lambdas capture i by value because it changes and ends with the loop. Icons draw their
    // picture afresh and do not read the file written for it, so the two entries do not depend on
    // order.
    for (int i = 1; i <= 6; ++i) {
        m.addPicture(root + "card/" + std::to_string(i) + ".png", [i] { return card(i); });
        m.addPicture(root + "card/icon/" + std::to_string(i) + ".png", [i, rim] { return design::iconOf(card(i), rim); });
    }
    // A pointer is captured by value without copying the font. The font inside ctx has to stay
    // alive as long as the lambdas may run.
    const Font* font = &ctx.font;
    for (int i = 1; i <= 5; ++i) {
        m.addPicture(root + "format/" + std::to_string(i) + ".png", [font, i] { return format(*font, i); });
        m.addPicture(root + "format/icon/" + std::to_string(i) + ".png", [font, i] {
            // A format alone is mostly transparent, so its icon shows it on the first card.
            Canvas framed = card(1);
            framed.draw(format(*font, i), 0, 0);
            return design::iconOf(framed, rgb(0x9575cd));
        });
    }
    for (int i = 1; i <= 8; ++i) {
        m.addPicture(root + "tiezhi/" + std::to_string(i) + ".png", [i] { return sticker(i); });
        m.addPicture(root + "tiezhi/icon/" + std::to_string(i) + ".png", [i] { return design::iconOf(sticker(i), rgb(0xffb300)); });
    }
    // Pens get icons but no full picture, unlike the other groups in this function.
    for (int i = 1; i <= 9; ++i) m.addPicture(root + "signatur/icon/" + std::to_string(i) + ".png", [i] { return penIcon(i); });
    for (int i = 1; i <= 4; ++i) {
        m.addPicture(root + "set/" + std::to_string(i) + ".png", [i] { return frameSet(i); });
        m.addPicture(root + "set/icon/" + std::to_string(i) + ".png", [i] { return design::iconOf(frameSet(i), rgb(0x66bb6a)); });
    }
    m.addPicture(root + "qianming.png", signatureArea);
    // The leading digit is the number passed to categoryButton, so the order here must match its
    // switch and its colour table.
    const char* const buttons[5] = {"1_card", "2_format", "3_tiezhi", "4_pen", "5_card_set"};
    for (int i = 1; i <= 5; ++i) m.addPicture(root + buttons[i - 1] + ".png", [i] { return categoryButton(i); });
}

}  // namespace assetgen
