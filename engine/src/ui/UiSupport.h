#pragma once

// Small helpers shared by the widget kit's sources.

#include <cmath>
#include <string>

#include "engine/core/Rect.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui::detail {

/// The object autoreleased when `initialised`, else released (deleting it) and null.
template <typename T>
T* autoreleasedOrNull(T* object, bool initialised) {
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

/// The node's size in its parent: content size times the scale (rotation ignored).
inline Size boxSize(const Node* node) {
    const Size& size = node->getContentSize();
    return Size(size.width * std::fabs(node->getScaleX()), size.height * std::fabs(node->getScaleY()));
}

/// The offset from the node's box origin (bottom-left, in the parent) to its position.
inline Vec2 boxToPosition(const Node* node) {
    if (node->isIgnoreAnchorPointForPosition()) return Vec2::ZERO;
    const Size box = boxSize(node);
    const Vec2& anchor = node->getAnchorPoint();
    return Vec2(box.width * anchor.x, box.height * anchor.y);
}

/// The node's box in its parent's coordinates.
inline Rect boxInParent(const Node* node) {
    return Rect(node->getPosition() - boxToPosition(node), boxSize(node));
}

/// Moves the node so that its box's bottom-left corner sits at `origin`.
inline void placeBox(Node* node, const Vec2& origin) {
    node->setPosition(origin + boxToPosition(node));
}

/// True for names of font files (".ttf", ".otf"); other names are system font names.
inline bool isFontFile(const std::string& name) {
    auto endsWith = [&name](const char* tail) {
        const std::string t(tail);
        return name.size() > t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0;
    };
    return endsWith(".ttf") || endsWith(".otf") || endsWith(".TTF");
}

/// Shows the picture `file` on `sprite` at its own size. An empty name or a picture that cannot be had
/// (the texture or frame cache logs that one line) leaves the sprite empty, of size zero, and gives false.
bool loadPicture(Sprite* sprite, const std::string& file, TextureResType type);

/// Puts `part` (anchored at its middle) at the middle of `size` and scales it to cover `size`, or to scale
/// 1 when `fit` is off; `extra` multiplies the result (the pressed zoom).
void fitPart(Node* part, const Size& size, bool fit, float extra = 1.0f);

} // namespace engine::ui::detail
