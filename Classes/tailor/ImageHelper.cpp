/*
 * Decodes pictures to four bytes a pixel and reads single pixels from such rows, with no state
 * kept between calls.
 */
#include "tailor/ImageHelper.h"

#include <cmath>
#include <vector>

#include "engine/render/Image.h"

engine::Color4B ImageHelper::getImagePixelColor(const unsigned char* data, const engine::Size& size,
                                                const engine::Vec2& point) {
    const engine::Color4B none(0, 0, 0, 0);
    const float width = std::floor(size.width);
    const float height = std::floor(size.height);
    if (data == nullptr || width < 1.0f || height < 1.0f) return none;
    // Written as a negated test so that a NaN coordinate, which fails these comparisons, also
    // reads as no pixel.
    if (!(point.x >= 0.0f && point.x < width && point.y > 0.0f && point.y <= height)) return none;
    const auto column = static_cast<std::size_t>(point.x);
    // At height 10, a y of 10 gives row 0 and a y of 0.5 gives 9.5, cut to row 9.
    const auto row = static_cast<std::size_t>(height - point.y);
    // With a tiny y the subtraction can round back to the full height, one row past the last.
    if (row >= static_cast<std::size_t>(height)) return none;
    const unsigned char* p = data + (row * static_cast<std::size_t>(width) + column) * 4;
    return engine::Color4B(p[0], p[1], p[2], p[3]);
}

engine::RefPtr<engine::Image> ImageHelper::readImage(const std::string& file) {
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    if (!image->initWithImageFile(file)) return nullptr;
    if (image->getChannels() == 4) return image;

    // Pictures without alpha come as RGB; readers of this picture step over four bytes a pixel.
    const std::size_t pixels = static_cast<std::size_t>(image->getWidth()) * static_cast<std::size_t>(image->getHeight());
    std::vector<unsigned char> rgba(pixels * 4);
    const unsigned char* rgb = image->getData();
    for (std::size_t i = 0; i < pixels; ++i) {
        rgba[i * 4] = rgb[i * 3];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        // The added fourth byte is full alpha, so the copy is as opaque as its source.
        rgba[i * 4 + 3] = 255;
    }
    engine::RefPtr<engine::Image> opaque = engine::adoptRef(new engine::Image());
    if (!opaque->initWithRawData(rgba.data(), rgba.size(), image->getWidth(), image->getHeight())) return nullptr;
    return opaque;
}
