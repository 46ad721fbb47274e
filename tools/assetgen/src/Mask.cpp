/*
 * Grows a coverage mask by stamping a disc at each covered pixel and keeping the highest value, so
 * overlaps don't add up past the source's coverage.
 */
#include "Mask.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Mask dilate(const Mask& mask, int radius) {
    Mask out;
    out.x = mask.x - radius;
    out.y = mask.y - radius;
    out.width = mask.width + 2 * radius;
    out.height = mask.height + 2 * radius;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0.0f);
    // Horizontal spans of the pen disc, one per row offset.
    std::vector<int> span(2 * radius + 1);
    for (int dy = -radius; dy <= radius; ++dy) {
        // Half width of a row, rounded: radius 2 gives 0, 2, 2, 2, 0, so rows of 1, 5, 5, 5, 1
        // pixels.
        span[dy + radius] = static_cast<int>(std::floor(std::sqrt(static_cast<float>(radius * radius - dy * dy)) + 0.5f));
    }
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const float v = mask.at(x, y);
            if (v <= 0.0f) continue;
            for (int dy = -radius; dy <= radius; ++dy) {
                const int w = span[dy + radius];
                // w never exceeds radius, so the span stays inside the widened row.
                float* row = &out.at(x + radius - w, y + radius + dy);
                for (int i = 0; i <= 2 * w; ++i) row[i] = std::max(row[i], v);
            }
        }
    }
    return out;
}

}  // namespace assetgen
