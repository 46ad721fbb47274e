/*
 * Builds a canvas around a ScribbleShape engine and forwards shape and colour choices to it; the
 * engine is made in the constructor, before init sets up the canvas.
 */
#include "scribble/ScribbleShapeNode.h"

#include "engine/core/BlendFunc.h"
#include "engine/core/Color.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"

using namespace engine;

ScribbleShapeNode::ScribbleShapeNode() : ScribbleNode(std::make_unique<ScribbleShape>(Sprite::create())) {}

ScribbleShapeNode* ScribbleShapeNode::create(const Size& size) {
    auto* node = new ScribbleShapeNode();
    return autoreleasedOrNull(node, node->init(size));
}

bool ScribbleShapeNode::init(const Size& size) {
    if (!ScribbleNode::init(size)) return false;
    // The canvas holds colour already multiplied by alpha; multiplying again would darken soft
    // edges. It needs the base init to have succeeded.
    canvas_->getSprite()->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    return true;
}

bool ScribbleShapeNode::setShape(const std::string& file, const Vec2& position) {
    Sprite* shape = Sprite::create(file);
    if (!shape) return false;  // the sprite logged which file
    shape->setPosition(position);
    getScribble()->setShape(shape);
    return true;
}

bool ScribbleShapeNode::setShape(const std::string& file) {
    // A 400 x 300 canvas puts the shape at (200, 150).
    return setShape(file, Vec2(canvasSize_.width / 2, canvasSize_.height / 2));
}

bool ScribbleShapeNode::useTargetColor(const Color4F& color) {
    getScribble()->setTarget(color);
    return true;
}
