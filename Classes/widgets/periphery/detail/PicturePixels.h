#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/render/Image.h"

namespace periphery {

/// A widget's picture file decoded into memory, for hit tests by alpha.
///
/// Lookups are bounded and indexed by the decoded picture's own width and height, so a node whose content
/// size differs from its picture (a picture changed after start, a trimmed rectangle) never reads past it.
class PicturePixels {
public:
    /// Decodes `file` in place of what is held; false when it cannot be decoded (the decoder logs the file),
    /// and then what was held stays.
    bool load(const std::string& file);
    void clear();
    bool empty() const;

    /// The alpha (0 to 255) under `point`, a point of the node's own space (y up) of a node `contentHeight`
    /// high: column = floor(x), row = floor(contentHeight - y) counted from the picture's top row. -1 when
    /// the point lies outside the picture or nothing is held. Pictures without alpha are opaque.
    int alphaAt(const engine::Vec2& point, float contentHeight) const;

private:
    engine::RefPtr<engine::Image> image_;
};

} // namespace periphery
