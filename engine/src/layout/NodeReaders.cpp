// Readers of the scene module's node types: plain nodes and sprites.
#include "LayoutReading.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/NodeReadContext.h"
#include "engine/layout/NodeReaderRegistry.h"

namespace engine {
namespace detail {

void registerNodeReaders() {
    NodeReaderRegistry::registerReader("Node", [](NodeReadContext&) -> Node* { return Node::create(); });
    NodeReaderRegistry::registerReader("Sprite", [](NodeReadContext& context) -> Node* {
        Sprite* sprite = Sprite::create();
        const std::string picture = context.getString("picture");
        // A picture that cannot be loaded is the texture cache's to report; the sprite stays empty.
        if (!picture.empty()) sprite->setTexture(picture);
        sprite->setFlippedX(context.getBool("flipX", false));
        sprite->setFlippedY(context.getBool("flipY", false));
        return sprite;
    });
}

} // namespace detail
} // namespace engine
