// The bag-design table's items: twelve paint colours and six pattern pictures (with their icons), six
// pendants that hang from the bag and six decorations to stick on it.
#include <cmath>
#include <string>

#include "ArtKit.h"
#include "DesignArt.h"
#include "Families.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;
// Large enough for every bag in shapeOf(): the widest is the tote at 445, the tallest the bucket
// at 538.
constexpr int kPatternW = 460;
constexpr int kPatternH = 560;

// The bag scene's twelve flat colours, in its order.
const Color kPaints[12] = {rgb(0xf0418a), rgb(0xfce2a1), rgb(0x4cfc6f), rgb(0x48d7fd), rgb(0xfed746), rgb(0xf628da),
                           rgb(0xc08af9), rgb(0x8de6c1), rgb(0xfd8d8d), rgb(0xb28d7c), rgb(0xc9ffea), rgb(0xcdd8fe)};
const Color kRim = rgb(0xff80ab);
const Color kLine = rgb(0x5d3a2e);

// A paint blob with a drip, as a child dips a brush in it.
Canvas paintIcon(Color colour) {
    // The blob is composed on a clear canvas of its own and laid on the tile at the end.
    Canvas art(100, 100);
    art.fillCircle(50, 46, 30, colour);
    art.fillCircle(30, 62, 12, colour);
    // The drip: a bar from x 60 to 74 whose lower end, y 84, is the centre of the round drop that
    // follows. Move the two together.
    art.fillRoundRect(60, 50, 14, 34, 7, colour);
    art.fillCircle(67, 84, 9, colour);
    // The line is derived from the paint itself, so it suits all twelve colours. It follows the
    // main circle and leaves the drips without an outline.
    design::outline(art, shapes::circle(50, 46, 30), 3, shade(colour, -0.4f));
    art.fillEllipse(40, 34, 10, 6, withAlpha(kWhite, 0.6f));
    Canvas c = design::iconTile(kRim);
    c.draw(art, 0, 0);
    return c;
}

// ---- patterns, drawn over the whole canvas of the largest bag ----

Canvas pattern(int n) {
    Canvas c(kPatternW, kPatternH);
    const float w = static_cast<float>(kPatternW);
    const float h = static_cast<float>(kPatternH);
    // Callers pass 13 to 18, carrying on from the twelve paints. The gingham is 18 and also what
    // any other number gets.
    switch (n) {
        case 13:  // polka dots
            c.fillRect(0, 0, w, h, rgb(0xff80ab));
            // Rows and columns run past the canvas so the motifs cut by its right and lower edges
            // are drawn as well: the last row is 13, centred at y 598 on a canvas 560 high. The
            // other motif grids below follow the same scheme.
            for (int row = 0; row * 46 < kPatternH + 46; ++row) {
                for (int col = 0; col * 46 < kPatternW + 46; ++col) {
                    // Odd rows shift by 23, half the spacing, which staggers the dots.
                    c.fillCircle(col * 46.0f + (row % 2) * 23.0f, row * 46.0f, 11, kWhite);
                }
            }
            break;
        case 14:  // candy stripes
            c.fillRect(0, 0, w, h, rgb(0xfff59d));
            // Each stripe leans by the full height, its top lying h to the right of its foot.
            // Starting at -h = -560 gives a first stripe whose foot is off the canvas but whose
            // top spans x 0 to 26; starting at 0 would leave the upper left corner bare.
            for (float x = -h; x < w; x += 56) {
                c.fill(shapes::positive({{x, h}, {x + 26, h}, {x + 26 + h, 0}, {x + h, 0}}), rgb(0x4fc3f7));
            }
            break;
        case 15:  // hearts
            c.fillRect(0, 0, w, h, rgb(0xfce4ec));
            for (int row = 0; row * 60 < kPatternH + 60; ++row) {
                for (int col = 0; col * 60 < kPatternW + 60; ++col) {
                    kit::heart(c, col * 60.0f + (row % 2) * 30.0f, row * 60.0f, 30, rgb(0xe91e63));
                }
            }
            break;
        case 16:  // stars on the night sky
            c.fillRect(0, 0, w, h, Paint::linear({0, 0}, rgb(0x3949ab), {0, h}, rgb(0x7e57c2)));
            for (int row = 0; row * 64 < kPatternH + 64; ++row) {
                for (int col = 0; col * 64 < kPatternW + 64; ++col) {
                    const float x = col * 64.0f + (row % 2) * 32.0f;
                    c.fill(shapes::star(x, row * 64.0f, 16, 7, 5), rgb(0xffee58));
                }
            }
            break;
        case 17:  // flowers
            c.fillRect(0, 0, w, h, rgb(0xe8f5e9));
            for (int row = 0; row * 70 < kPatternH + 70; ++row) {
                for (int col = 0; col * 70 < kPatternW + 70; ++col) {
                    // The colour alternates by row plus column, so neighbours in a row differ and
                    // each new row begins with the other colour.
                    const bool pink = (row + col) % 2 == 0;
                    design::flower(c, col * 70.0f + (row % 2) * 35.0f, row * 70.0f, 22, 5,
                                   pink ? rgb(0xf48fb1) : rgb(0xffcc80), rgb(0xffeb3b));
                }
            }
            break;
        default:  // gingham
            c.fillRect(0, 0, w, h, kWhite);
            // Both sets of bands are partly transparent, which makes the weave: a single band
            // covers the white by 0.45, and where two cross the cover grows to 1 - 0.55 * 0.55,
            // about 0.70.
            for (float x = 0; x < w; x += 48) c.fillRect(x, 0, 24, h, withAlpha(rgb(0xe53935), 0.45f));
            for (float y = 0; y < h; y += 48) c.fillRect(0, y, w, 24, withAlpha(rgb(0xe53935), 0.45f));
            break;
    }
    return c;
}

Canvas patternIcon(int n) {
    Canvas swatch = pattern(n);
    Canvas round(kPatternW, kPatternH);
    round.draw(swatch, 0, 0);
    // The circle's radius is 230 - 4 = 226, so it stays 4 clear of the canvas at the left and
    // right; the taller canvas leaves more room above and below.
    round.clipTo({shapes::circle(kPatternW / 2.0f, kPatternH / 2.0f, kPatternW / 2.0f - 4)});
    Canvas c = design::iconTile(kRim);
    Canvas art = design::fitted(round, 100, 18);
    c.draw(art, 0, -2);
    // The ring is centred at y 48 and not 50 because the swatch above is drawn 2 higher; change
    // the two together.
    c.strokeCircle(50, 48, 32, 3, rgb(0xad1457));
    return c;
}

// ---- pendants: charms on a ring and a short chain, the ring at the top ----

void ringAndChain(Canvas& c, float cx, float bottom) {
    c.strokeCircle(cx, 18, 12, 5, rgb(0xb0bec5));
    c.strokeCircle(cx, 18, 12, 2, kWhite);
    // Links are 13 high and 12 apart, so neighbours overlap by 1 and look joined; the first
    // reaches up to 27.5 and so into the ring. The limit applies to the links' centres and is
    // exclusive: 70 gives links at 34, 46 and 58, while 46 gives a single one.
    for (float y = 34; y < bottom; y += 12) {
        design::outline(c, shapes::ellipse(cx, y, 4, 6.5f), 2.5f, rgb(0x90a4ae));
    }
}

// All charms share one canvas size and hang at x 65, its middle, so the ring is in the same place
// in every picture. The cupcake is number 6 and the fallback for other numbers.
Canvas pendant(int n) {
    Canvas c(130, 190);
    const float cx = 65;
    switch (n) {
        case 1:  // a puffy heart
            ringAndChain(c, cx, 70);
            kit::heart(c, cx, 130, 104, Paint::radial({48, 100}, 70, rgb(0xff80ab), rgb(0xd81b60)));
            c.fillEllipse(44, 104, 12, 7, withAlpha(kWhite, 0.7f));
            break;
        case 2:  // a smiling star
            ringAndChain(c, cx, 62);
            c.fill(shapes::star(cx, 126, 58, 26, 5), Paint::radial({cx, 110}, 60, rgb(0xfff59d), rgb(0xffb300)));
            // The same star as the fill above; its numbers must stay equal or the line parts from
            // the shape.
            design::outline(c, shapes::star(cx, 126, 58, 26, 5), 3, rgb(0xe65100));
            c.fillCircle(54, 122, 4, kLine);
            c.fillCircle(76, 122, 4, kLine);
            c.polyline({{56, 136}, {65, 142}, {74, 136}}, 3, kLine);
            break;
        case 3: {  // a bunny head
            ringAndChain(c, cx, 46);
            // Ears go before the head: they reach down to y 110 while the head starts at 92, so
            // its circle hides their lower ends.
            for (float side : {-1.0f, 1.0f}) {
                c.fillEllipse(cx + side * 20, 78, 14, 32, kWhite);
                c.fillEllipse(cx + side * 20, 80, 7, 22, rgb(0xf8bbd0));
                design::outline(c, shapes::ellipse(cx + side * 20, 78, 14, 32), 2.5f, rgb(0x9e9e9e));
            }
            c.fillCircle(cx, 136, 44, kWhite);
            design::outline(c, shapes::circle(cx, 136, 44), 3, rgb(0x9e9e9e));
            c.fillCircle(50, 130, 5, kLine);
            c.fillCircle(80, 130, 5, kLine);
            c.fill(shapes::positive({{59, 142}, {71, 142}, {65, 150}}), rgb(0xec407a));
            c.fillEllipse(42, 148, 9, 6, withAlpha(rgb(0xff80ab), 0.6f));
            c.fillEllipse(88, 148, 9, 6, withAlpha(rgb(0xff80ab), 0.6f));
            break;
        }
        case 4:  // an ice cream cone
            ringAndChain(c, cx, 50);
            c.fill(shapes::positive({{30, 112}, {100, 112}, {65, 186}}), rgb(0xe0a060));
            for (int k = 0; k < 4; ++k) c.line({38.0f + k * 16, 112}, {70.0f + k * 6, 170}, 2, rgb(0xb07030));
            // The scoop reaches y 132 and so covers the straight top edge of the cone at 112; the
            // two smaller circles widen it like melting ice cream.
            c.fillCircle(cx, 94, 38, rgb(0xf8bbd0));
            c.fillCircle(44, 110, 14, rgb(0xf8bbd0));
            c.fillCircle(86, 110, 14, rgb(0xf8bbd0));
            for (int k = 0; k < 7; ++k) {
                // Seven sprinkles 0.9 radians apart end at 5.4, short of a full turn of about
                // 6.28, so the last does not land on the first.
                const float a = k * 0.9f;
                c.fillRoundRect(cx + std::cos(a) * 22 - 4, 88 + std::sin(a) * 16, 8, 4, 2,
                                k % 2 ? rgb(0x4fc3f7) : rgb(0xffee58));
            }
            c.fillCircle(cx, 56, 9, rgb(0xe53935));
            break;
        case 5:  // a fluffy pompom
            ringAndChain(c, cx, 64);
            for (int k = 0; k < 40; ++k) {
                // A step of 2.4 radians is close to the golden angle, so successive puffs spread
                // round the middle without lining up in spokes. There is no randomness, and the
                // picture comes out the same on every run.
                const float a = k * 2.4f;
                // The distance cycles through 12, 19, 26, 33 and 40. With a puff's radius of 18
                // the pompom reaches at most 58 from its centre, which stays inside the 130 by 190
                // canvas.
                const float r = 12.0f + (k % 5) * 7.0f;
                c.fillCircle(cx + std::cos(a) * r, 128 + std::sin(a) * r, 18, k % 2 ? rgb(0xce93d8) : rgb(0xba68c8));
            }
            c.fillCircle(cx - 14, 114, 10, withAlpha(kWhite, 0.5f));
            break;
        default: {  // a little cupcake
            ringAndChain(c, cx, 66);
            c.fill(shapes::positive({{28, 130}, {102, 130}, {92, 184}, {38, 184}}), rgb(0x4dd0e1));
            // The pleats lean together as the wrapper narrows: their tops stand 13 apart and their
            // feet 11, with the middle one upright at x 66.
            for (int k = 0; k < 5; ++k) c.line({40.0f + k * 13, 132}, {44.0f + k * 11, 182}, 2, rgb(0x0097a7));
            c.fillCircle(cx, 114, 34, rgb(0xfff8e1));
            c.fillCircle(38, 126, 14, rgb(0xfff8e1));
            c.fillCircle(92, 126, 14, rgb(0xfff8e1));
            c.fillCircle(cx, 80, 10, rgb(0xe53935));
            c.line({cx, 70}, {cx + 8, 62}, 2.5f, rgb(0x33691e));
            break;
        }
    }
    return c;
}

// ---- decorations to stick on the bag ----

Canvas decoration(int n) {
    Canvas c(140, 140);
    switch (n) {
        case 1:  // a big flower
            design::flower(c, 70, 70, 60, 6, rgb(0xff8a80), rgb(0xffeb3b));
            break;
        case 2:  // a bow
            design::bow(c, 70, 66, 126, rgb(0xec407a));
            break;
        case 3:  // a butterfly
            for (float side : {-1.0f, 1.0f}) {
                c.fillEllipse(70 + side * 34, 48, 32, 34, Paint::radial({70 + side * 34, 48}, 34, rgb(0x81d4fa), rgb(0x5c6bc0)));
                c.fillEllipse(70 + side * 28, 98, 24, 24, Paint::radial({70 + side * 28, 98}, 24, rgb(0xf8bbd0), rgb(0xec407a)));
                c.fillCircle(70 + side * 36, 46, 9, withAlpha(kWhite, 0.8f));
                c.line({70, 30}, {70 + side * 18, 8}, 3, kLine);
                c.fillCircle(70 + side * 18, 8, 5, kLine);
            }
            // The body is drawn last, covering the seam between the wings and the start of both
            // feelers at (70, 30).
            c.fillRoundRect(63, 26, 14, 96, 7, rgb(0x5d4037));
            break;
        case 4:  // a strawberry
            c.fill(shapes::positive({{18, 48}, {122, 48}, {108, 100}, {70, 134}, {32, 100}}), rgb(0xe53935));
            // Rounds off the flat top of the polygon, which would otherwise show as a straight
            // edge at y 48.
            c.fillEllipse(70, 52, 54, 18, rgb(0xe53935));
            // Three rows of four seeds, with the middle row shifted by 10. Seed k = 5 is column 1
            // of row 1: x = 34 + 24 + 10 = 68, y = 64 + 20 = 84.
            for (int k = 0; k < 12; ++k) c.fillEllipse(34.0f + (k % 4) * 24 + (k / 4 % 2) * 10, 64.0f + (k / 4) * 20, 3, 5, rgb(0xfff59d));
            c.fill(shapes::star(70, 40, 34, 14, 6), rgb(0x43a047));
            break;
        case 5:  // a crown
            c.fill(shapes::positive({{14, 116}, {14, 40}, {44, 74}, {70, 24}, {96, 74}, {126, 40}, {126, 116}}),
                   Paint::linear({0, 24}, rgb(0xfff59d), {0, 116}, rgb(0xffb300)));
            c.fillRect(14, 104, 112, 18, rgb(0xffa000));
            // The balls sit on the polygon's three tips, the middle one at y 24 and the outer two
            // at 40. The exact float comparison works because both sides are the same literal.
            for (float x : {14.0f, 70.0f, 126.0f}) c.fillCircle(x, x == 70.0f ? 24 : 40, 9, rgb(0xe91e63));
            c.fillCircle(70, 92, 10, rgb(0x29b6f6));
            c.fillCircle(40, 96, 7, rgb(0x66bb6a));
            c.fillCircle(100, 96, 7, rgb(0x66bb6a));
            break;
        default: {  // a rainbow with clouds
            const Color bands[] = {rgb(0xef5350), rgb(0xffa726), rgb(0xffee58), rgb(0x66bb6a), rgb(0x42a5f5), rgb(0xab47bc)};
            for (int k = 0; k < 6; ++k) {
                const float r = 62.0f - k * 8;
                // Each band is 8 wide and its inner radius is the next band's outer one, so no gap
                // shows: the first runs from 62 to 54, the last from 22 to 14. Angles from pi to 2
                // pi are the upper half, as y points down.
                c.fill(shapes::ring(shapes::sector(70, 100, r, kPi, 2 * kPi), shapes::sector(70, 100, r - 8, kPi, 2 * kPi)), bands[k]);
            }
            // The clouds come after the bands so that they cover the outer ends of the arch.
            for (float x : {22.0f, 118.0f}) {
                c.fillCircle(x - 10, 104, 14, kWhite);
                c.fillCircle(x + 8, 100, 17, kWhite);
                c.fillCircle(x, 112, 14, kWhite);
            }
            break;
        }
    }
    return c;
}

}  // namespace

// The names put these pictures in subfolders of the root that also holds the numbered bag folders,
// so the numbers 1 to 6 can be used again here without a clash.
void addBagItemArt(Manifest& m, const ArtContext&) {
    const std::string root = "content/bag2/";
    for (int i = 1; i <= 12; ++i) {
        // Paints get an icon and no full-size picture, unlike the patterns below. File numbers
        // start at 1 and the array at 0, hence i - 1.
        m.addPicture(root + "pattern/icon/" + std::to_string(i) + ".png", [i] { return paintIcon(kPaints[i - 1]); });
    }
    for (int i = 13; i <= 18; ++i) {
        m.addPicture(root + "pattern/" + std::to_string(i) + ".png", [i] { return pattern(i); });
        m.addPicture(root + "pattern/icon/" + std::to_string(i) + ".png", [i] { return patternIcon(i); });
    }
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        m.addPicture(root + "diaolian/" + n + ".png", [i] { return pendant(i); });
        // The icon draws its pendant afresh instead of reading the finished picture, so the two
        // entries do not depend on the order in which they are made; the decorations work the same
        // way.
        m.addPicture(root + "diaolian/icon/" + n + ".png", [i] { return design::iconOf(pendant(i), rgb(0xba68c8)); });
        m.addPicture(root + "deco/" + n + ".png", [i] { return decoration(i); });
        m.addPicture(root + "deco/icon/" + n + ".png", [i] { return design::iconOf(decoration(i), rgb(0x4fc3f7)); });
    }
}

}  // namespace assetgen
