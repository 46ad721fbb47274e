/*
 * Links a visible drawing to the region picture beneath: a world point is converted to the
 * drawing's space, its colour is read from the region picture, and that colour becomes the paint
 * limit.
 */
#include "scribble/ScribbleWireframeNode.h"

#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "scribble/ScribbleUtil.h"

using namespace engine;

ScribbleWireframeNode* ScribbleWireframeNode::create(const Size& size) {
    auto* node = new ScribbleWireframeNode();
    return autoreleasedOrNull(node, node->init(size));
}

void ScribbleWireframeNode::setWireframe(Node* node, const Vec2& position) {
    if (wireframe_) wireframe_->removeFromParent();
    wireframe_ = node;
    // Null just clears the wireframe; colour lookups then give (0, 0, 0, 0).
    if (!node) return;
    addChild(node);
    node->setPosition(position);
}

Color4B ScribbleWireframeNode::getPatternColor(const Vec2& worldPoint) const {
    if (!wireframe_) return Color4B();
    // Conversion undoes the drawing's position and scale, leaving picture coordinates.
    return ScribbleUtil::getInstance()->getColor(getPatternImage(), wireframe_->convertToNodeSpace(worldPoint));
}

void ScribbleWireframeNode::setPatternColor(const Vec2& worldPoint) {
    setPatternColor(Color4F(getPatternColor(worldPoint)));
}
