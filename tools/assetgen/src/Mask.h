#pragma once

#include <cstddef>
#include <vector>

namespace assetgen {

/// A coverage map (0..1 per pixel) placed at (x, y) of a picture, as text is rendered.
struct Mask {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<float> coverage;

    float at(int px, int py) const { return coverage[static_cast<size_t>(py) * width + px]; }
    float& at(int px, int py) { return coverage[static_cast<size_t>(py) * width + px]; }
};

/// The mask grown by `radius` pixels on every side (a round pen), for outlines and shadows.
Mask dilate(const Mask& mask, int radius);

}  // namespace assetgen
