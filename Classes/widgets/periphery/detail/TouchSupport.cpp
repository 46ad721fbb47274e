/*
 * Small helpers for touch-driven widgets: registering and removing a touch listener, converting
 * touch points into the space a node's position is expressed in, loading a sprite from a picture
 * file, and testing visibility up the parent chain.
 */
#include "widgets/periphery/detail/TouchSupport.h"

#include <utility>

#include "engine/draw/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace periphery {

engine::EventListenerTouchOneByOne* listenOneByOne(engine::Node* node, bool swallow, TouchBegan began,
                                                   TouchPhase moved, TouchPhase ended, TouchPhase cancelled) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    listener->onTouchEnded = std::move(ended);
    listener->onTouchCancelled = std::move(cancelled);
    // The handlers are in place before the dispatcher learns of the listener. Tying it to the node
    // makes its priority follow the scene graph.
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

void stopListening(engine::Node* node, engine::EventListenerTouchOneByOne* listener) {
    // The node is touched only for a non-null listener, so it must be valid in that case.
    if (listener) node->getEventDispatcher()->removeEventListener(listener);
}

namespace {
engine::Vec2 inParent(const engine::Node* node, const engine::Vec2& world) {
    const engine::Node* parent = node->getParent();
    // A node's position is measured in its parent's space, so a converted touch can be compared
    // with it or assigned to it directly.
    return parent ? parent->convertToNodeSpace(world) : world;
}
} // namespace

engine::Vec2 locationInParent(const engine::Node* node, const engine::Touch* touch) {
    return inParent(node, touch->getLocation());
}

engine::Vec2 previousLocationInParent(const engine::Node* node, const engine::Touch* touch) {
    return inParent(node, touch->getPreviousLocation());
}

bool initWithPictureFile(engine::Sprite* sprite, const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    const engine::Size size = texture->getContentSize();
    return sprite->initWithTexture(texture, engine::Rect(0, 0, size.width, size.height), false);
}

bool isAncestorsVisible(const engine::Node* node) {
    // The walk starts at the node itself; a null node skips the loop and counts as visible.
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

} // namespace periphery
