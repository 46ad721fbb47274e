#include "scribble/FillNode.h"

#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "scribble/Pattern.h"
#include "scribble/ColoringLineFrameNode.h"

using namespace engine;

FillNode* FillNode::create(const Size& size) {
    auto* node = new FillNode();
    return autoreleasedOrNull(node, node->init(size));
}

bool FillNode::init(const Size& size) {
    if (!ScribbleLineFrameNode::init(size)) return false;
    ColoringLineFrameNode* coloring = ColoringLineFrameNode::createWithCanvas(canvas_.get());
    if (!coloring) return false;
    coloringNode_ = coloring;
    addChild(coloring);
    // Its coordinates coincide with the canvas picture's, which is centred on this node.
    const Size picture = coloring->getContentSize();
    coloring->setPosition(-picture.width / 2, -picture.height / 2);
    return true;
}

bool FillNode::setPattern(const std::string& file, bool async, int tolerance) {
    if (!ScribbleLineFrameNode::setPattern(file, async, tolerance)) return false;
    coloringNode_->setPattern(getPatternNode());
    // The colouring program goes onto the pattern's picture, which is also the paint engine's region map.
    coloringNode_->uploadRenderPara();
    coloringNode_->setStartColor(Color4B(255, 0, 0, 255));
    coloringNode_->setColoringMode(ColoringNode::kColorModelPlat);
    // Without a pass the picture already is the map.
    if (!async) coloringNode_->updatePattern();
    return true;
}

void FillNode::loadEnded(Pattern* pattern) {
    ScribbleLineFrameNode::loadEnded(pattern);
    coloringNode_->updatePattern();
}
