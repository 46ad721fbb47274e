/*
 * Builds a canvas on the region-limited paint engine and loads the pattern picture twice: as a
 * sprite for the shader and as a decoded image for reading pixels. The tolerance, region colour
 * and flat colour calls pass straight through to the engine.
 */
#include "scribble/ScribblePatternNode.h"

#include "engine/core/BlendFunc.h"
#include "engine/core/Color.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

using namespace engine;

// The engine has to be a ScribblePattern, because getScribble() casts the base pointer to that
// type without a check.
ScribblePatternNode::ScribblePatternNode() : ScribbleNode(std::make_unique<ScribblePattern>(Sprite::create())) {}

ScribblePatternNode* ScribblePatternNode::create(const Size& size) {
    auto* node = new ScribblePatternNode();
    return autoreleasedOrNull(node, node->init(size));
}

bool ScribblePatternNode::init(const Size& size) {
    if (!ScribbleNode::init(size)) return false;
    // The pattern shader multiplies its colour by the brush and pattern alpha, so the canvas holds
    // premultiplied colour; ordinary alpha blending would multiply by alpha again and darken soft
    // edges.
    canvas_->getSprite()->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    return true;
}

bool ScribblePatternNode::setPattern(const std::string& file, const Vec2& position) {
    Sprite* pattern = Sprite::create(file);
    if (!pattern) return false;  // the sprite logged which file
    RefPtr<Image> decoded = adoptRef(new Image());
    // Both loads finish before anything is stored, so a decoding failure cannot leave the shader
    // and the pixel look-ups with different pictures.
    if (!decoded->initWithImageFile(file)) return false;
    // Linear filtering would mix neighbouring region colours along borders into colours that
    // belong to neither region.
    pattern->getTexture()->setAliasTexParameters();
    pattern->setPosition(position);
    getScribble()->setPattern(pattern);
    patternImage_ = decoded;
    return true;
}

bool ScribblePatternNode::setPattern(const std::string& file) {
    return setPattern(file, Vec2(canvasSize_.width / 2, canvasSize_.height / 2));
}

void ScribblePatternNode::setTolerance(int tolerance) { getScribble()->setTolerance(tolerance); }

bool ScribblePatternNode::setPatternColor(const Color4F& color) {
    getScribble()->setPatternColor(color);
    return true;
}

bool ScribblePatternNode::useTarget(const Color4F& color) {
    getScribble()->setTarget(color);
    return true;
}
