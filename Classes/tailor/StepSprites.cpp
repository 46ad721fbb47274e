/*
 * Loads pictures with an empty sprite as fallback, builds numbered file names and measures nodes
 * in world space.
 */
#include "tailor/StepSprites.h"

#include <cstdio>

#include "engine/core/AffineTransform.h"
#include "engine/draw/Sprite.h"

namespace stepsprites {

engine::Sprite* spriteOrEmpty(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

std::string numbered(const char* format, int number) {
    // Room for 159 characters and the terminator; snprintf cuts off whatever is longer.
    char name[160];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

engine::Rect worldBox(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->getNodeToWorldAffineTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

} // namespace stepsprites
