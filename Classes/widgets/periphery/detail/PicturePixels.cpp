/*
 * Decodes a picture into memory and answers alpha lookups against it; a failed decode leaves the
 * previous picture in place, and a lookup turns a y-up node point into a top-down pixel index.
 */
#include "widgets/periphery/detail/PicturePixels.h"

#include <cmath>
#include <cstddef>

#include "engine/render/Image.h"

namespace periphery {

bool PicturePixels::load(const std::string& file) {
    auto* image = new engine::Image();
    engine::RefPtr<engine::Image> decoded = engine::adoptRef(image);
    if (!image->initWithImageFile(file)) return false;
    image_ = decoded;
    return true;
}

void PicturePixels::clear() {
    image_.reset();
}

bool PicturePixels::empty() const {
    return !image_ || image_->getData() == nullptr;
}

int PicturePixels::alphaAt(const engine::Vec2& point, float contentHeight) const {
    if (empty()) return -1;
    const float column = std::floor(point.x);
    // With contentHeight 100, y = 99.5 falls in row 0 and y = 0.5 in row 99, while y = 0 gives row
    // 100, outside a 100-row picture.
    const float row = std::floor(contentHeight - point.y);
    const int width = image_->getWidth();
    const int height = image_->getHeight();
    // Written as a negated "inside" test so that a NaN coordinate also returns -1 before the casts
    // below.
    if (!(column >= 0.0f && row >= 0.0f && column < static_cast<float>(width) &&
          row < static_cast<float>(height)))
        return -1;
    const int channels = image_->getChannels();
    if (channels != 4) return 255;
    const std::size_t index =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
    return image_->getData()[index * 4 + 3];
}

} // namespace periphery
