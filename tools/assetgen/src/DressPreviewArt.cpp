// The dress-up girl wearing a few outfits, and a workshop garment where the style step puts it, drawn
// straight in figure units to check by eye that every garment sits on her (not in the pack).
#include <functional>
#include <vector>

#include "DressArt.h"
#include "Families.h"
#include "TailorArt.h"

namespace assetgen {
namespace {

// Paints rows of dressed girls, one column per Outfit, as pictures for checking the fit by eye.
// The brace lists fill Outfit by position, so the field order must not change without them; a list
// of nine numbers leaves tailorKind at -1 and so shows no workshop garment. For dress, coat, tie,
// bag and socks 0 means not worn, while for top, bottom and shoes it is the starting piece.
struct Outfit {
    int hair, top, bottom, dress, coat, tie, bag, socks, shoes;
    int tailorKind = -1, tailorNumber = 0;  // a workshop garment over the rest
};

void dressed(Canvas& c, float left, const Outfit& o) {
    using namespace dress;
    Sketch s{c, Pen{1.0f, 0.0f, 0.0f, left, 900.0f}};
    s.ellipse(fig::kCx, 18, 80, 18, withAlpha(rgb(0x5d4037), 0.28f));
    if (hairHasBack(o.hair)) drawHairBack(s, o.hair);
    drawBody(s);
    drawHead(s);
    if (o.socks) drawSocks(s, o.socks);
    drawShoe(s, o.shoes, -1.0f);
    drawShoe(s, o.shoes, 1.0f);
    // A dress replaces both top and bottom, so their numbers are ignored when it is set.
    if (o.dress) {
        drawDress(s, o.dress);
    } else {
        drawBottom(s, o.bottom);
        drawTop(s, o.top);
    }
    if (o.tailorKind >= 0) {
        // These heights repeat frame edges from kSlots and must move with them: the top's upper
        // edge, the bottom's lower edge and the dress's upper edge.
        const float anchorY = o.tailorKind == 0 ? 664.97f : o.tailorKind == 1 ? 100.0f : 675.0f;
        tailor::drawGarment(c, tailor::Pen{900.0f, 1.0f, left + fig::kCx, anchorY}, o.tailorKind, o.tailorNumber);
    }
    if (o.tie) drawTie(s, o.tie);
    if (o.coat) drawCoat(s, o.coat);
    if (o.bag) drawBag(s, o.bag);
    drawHairFront(s, o.hair);
}

Canvas outfits(const std::vector<Outfit>& list) {
    Canvas c(static_cast<int>(list.size()) * 320, 920, rgb(0xf3f0f8));
    // Columns start at 10, 330, 650 and so on; five outfits make a picture 1600 wide.
    for (std::size_t i = 0; i < list.size(); ++i) dressed(c, 10.0f + static_cast<float>(i) * 320, list[i]);
    return c;
}

}  // namespace

void addDressPreviews(Manifest& manifest, const ArtContext&) {
    manifest.addPicture("dress-outfits-1.png", [] {
        return outfits({{1, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 1, 1, 0, 0, 1, 1, 1, 1}, {3, 2, 2, 0, 1, 2, 2, 2, 2},
                        {4, 3, 3, 0, 2, 3, 3, 3, 3}, {5, 4, 4, 0, 3, 4, 4, 4, 4}});
    });
    manifest.addPicture("dress-outfits-2.png", [] {
        return outfits({{6, 5, 5, 0, 4, 0, 5, 0, 5}, {7, 6, 6, 0, 0, 0, 0, 0, 6}, {8, 0, 0, 1, 0, 0, 0, 0, 3},
                        {9, 0, 0, 2, 0, 1, 1, 1, 1}, {10, 0, 0, 3, 0, 0, 0, 2, 2}});
    });
    manifest.addPicture("dress-outfits-3.png", [] {
        return outfits({{1, 0, 0, 4, 0, 0, 0, 0, 4}, {4, 0, 0, 5, 0, 0, 2, 0, 5}, {6, 0, 0, 6, 0, 0, 0, 0, 6},
                        {1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 2}, {5, 2, 0, 0, 0, 0, 0, 0, 1, 1, 3}, {2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1}});
    });
}

}  // namespace assetgen
