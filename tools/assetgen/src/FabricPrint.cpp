// The six fabric prints of the workshop: the basket's swatches and the fabric book's pages show them.
#include "FabricPrint.h"

#include <cmath>

#include "ArtKit.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

// The number must be at least 1: 7 wraps to index 0, but 0 would give -1 and read before the
// array.
Canvas drawFabric(int n, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const Color bases[] = {rgb(0xf48fb1), rgb(0x81d4fa), rgb(0xfff59d), rgb(0xa5d6a7), rgb(0xce93d8), rgb(0xffcc80)};
    const Color base = bases[(n - 1) % 6];
    const Color ink = shade(base, -0.35f);
    Canvas c(width, height, base);
    switch ((n - 1) % 6) {
        case 0:
            // Whole-number division of y by 24 gives the row: 8, 32 and 56 give 0, 1 and 2, so odd
            // rows start at x = 20 instead of 8.
            for (float y = 8; y < h; y += 24)
                for (float x = 8 + (static_cast<int>(y) / 24 % 2) * 12.0f; x < w; x += 24) c.fillCircle(x, y, 5, kWhite);
            break;
        case 1:
            // Every stripe leans right by the full height, so the first foot starts at -h; its top
            // then lands at x = 0 and the upper left corner is covered.
            for (float x = -h; x < w; x += 22) c.fill(shapes::positive({{x, h}, {x + 10, h}, {x + h + 10, 0}, {x + h, 0}}), kWhite);
            break;
        case 2:
            // Both sets of bands are translucent, so the squares where they cross come out darker,
            // as in a woven check.
            for (float v = 0; v < w; v += 32) c.fillRect(v, 0, 12, h, withAlpha(ink, 0.45f));
            for (float v = 0; v < h; v += 32) c.fillRect(0, v, w, 12, withAlpha(ink, 0.45f));
            break;
        case 3:
            for (float y = 20; y < h; y += 40)
                for (float x = 20; x < w; x += 40) kit::heart(c, x, y, 22, rgb(0xffffff));
            break;
        case 4:
            for (float y = 16; y < h; y += 32)
                for (float x = 16; x < w; x += 32) c.fill(shapes::star(x, y, 11, 5, 5), rgb(0xfff59d));
            break;
        default:
            for (float y = 20; y < h; y += 44) {
                for (float x = 20; x < w; x += 44) {
                    for (int p = 0; p < 5; ++p) {
                        const float a = static_cast<float>(p) * 2 * kPi / 5;
                        c.fillCircle(x + std::cos(a) * 8, y + std::sin(a) * 8, 6, kWhite);
                    }
                    // Painted after the petals, whose inner edges it covers.
                    c.fillCircle(x, y, 5, ink);
                }
            }
            break;
    }
    // Goes on last so that marks running off the picture pass under the edge.
    c.strokeRect(3, 3, w - 6, h - 6, 4, withAlpha(ink, 0.6f));
    return c;
}


}  // namespace assetgen
