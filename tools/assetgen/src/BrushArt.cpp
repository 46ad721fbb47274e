// The painting brushes. A brush is a mask: only its alpha decides where a stamp lands (and, with the
// anti-aliased brush, how strongly); the colour comes from what is painted.
#include <cmath>

#include "ArtKit.h"
#include "Families.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

// The bag's paint brush: a round dab, opaque in the middle, soft at the rim.
Canvas drawBagBrush() {
    Canvas c(40, 40);
    c.fillCircle(20, 20, 19, Paint::radial({20, 20}, 19, kWhite, withAlpha(kWhite, 0.0f)));
    c.fillCircle(20, 20, 12, kWhite);
    return c;
}

// The signature pen: an 8-point solid tip with a feathered edge out to 16 points; the card keeps only the
// texels above half alpha, a line about 11 points wide.
Canvas drawPenTip() {
    Canvas c(16, 16);
    // Twice over, the feather stays above half alpha to about 5.5 points from the centre.
    for (int i = 0; i < 2; ++i) c.fillCircle(8, 8, 8, Paint::radial({8, 8}, 8, kWhite, withAlpha(kWhite, 0.0f)));
    c.fillCircle(8, 8, 4, kWhite);
    return c;
}

// The ironing step's sponge: a cluster of foam bubbles. Every texel it covers takes the fade, so the
// outline is what matters; the shading only makes it look like foam.
Canvas drawBathBrush() {
    Canvas c(96, 96);
    const Color foam = rgb(0xe3f2fd);
    const Color shine = rgb(0xffffff);
    const Color rim = rgb(0x90caf9);
    c.fillCircle(48, 48, 30, foam);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4 + 0.3f;
        const float r = (i % 2) ? 13.0f : 16.0f;
        const float x = 48 + std::cos(a) * 28;
        const float y = 48 + std::sin(a) * 28;
        c.fillCircle(x, y, r, Paint::radial({x - r * 0.3f, y - r * 0.3f}, r, shine, foam));
        c.strokeCircle(x, y, r - 1, 1.5f, withAlpha(rim, 0.6f));
        c.fillCircle(x - r * 0.35f, y - r * 0.35f, r * 0.22f, withAlpha(shine, 0.9f));
    }
    c.fillCircle(48, 48, 18, Paint::radial({42, 42}, 22, shine, foam));
    c.fillCircle(42, 41, 5, shine);
    return c;
}

}  // namespace

void addBrushArt(Manifest& m, const ArtContext&) {
    m.addPicture("content/pen/del_empty_brush.png", drawBagBrush);
    m.addPicture("content/pen/solid_8_feather.png", drawPenTip);
    m.addPicture("content/brush/bath_brush.png", drawBathBrush);
}

}  // namespace assetgen
