#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {
class Image;
} // namespace engine

/// Reads decoded pictures: one pixel at a point with y up, and whole pictures as RGBA rows.
class ImageHelper {
public:
    /// The pixel of RGBA data (rows top row first, `size` in pixels) in column trunc(x) and row
    /// trunc(height - y), so y counts up from the bottom edge. A point outside the picture (x < 0,
    /// x >= width, y <= 0, y > height), a size with no pixels or no data reads (0, 0, 0, 0).
    static engine::Color4B getImagePixelColor(const unsigned char* data, const engine::Size& size,
                                              const engine::Vec2& point);
    /// The picture `file` as 8-bit RGBA rows, owned by the holder; null when it cannot be loaded (the image
    /// reader names the file in the log).
    static engine::RefPtr<engine::Image> readImage(const std::string& file);

    ImageHelper() = delete;
};
