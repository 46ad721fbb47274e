#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/skeleton/AtlasPage.h"

namespace engine {

/// A named picture on an atlas page. Its box is (x, y, width, height) in page pixels from the top-left;
/// a rotated region is stored turned 90 degrees clockwise, so it covers height x width pixels of the page.
/// A trimmed region sits inside its original (untrimmed) box with its bottom-left corner at
/// (offsetX, offsetY), y up from the box's bottom.
struct AtlasRegion {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// Texture coordinates of the stored box, (u, v) at its top-left and (u2, v2) at its bottom-right.
    float u = 0.0f;
    float v = 0.0f;
    float u2 = 0.0f;
    float v2 = 0.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int originalWidth = 0;
    int originalHeight = 0;
    bool rotate = false;
    /// The frame number of a numbered picture; -1 for none.
    int index = -1;
    /// The page drawn; the region keeps it alive.
    RefPtr<AtlasPage> page;

    /// Sets u, v, u2, v2 from the box and the page size.
    void updateUVs();
};

} // namespace engine
