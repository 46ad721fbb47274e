/*
 * Gives a colouring node a template whose region map is built from a line art by a worker pass.
 * Starting a pass by file drops the decoded map at once, so taps do nothing until the pattern
 * reports back through `loadEnded`, which installs the finished map. Handing in a ready pattern
 * only swaps the template and the node's size; the decoded map still has to come from
 * `updatePattern`.
 */
#include "scribble/ColoringLineFrameNode.h"

#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "scribble/Pattern.h"

using namespace engine;

ColoringLineFrameNode* ColoringLineFrameNode::createWithCanvas(RenderTexture* canvas) {
    auto* node = new ColoringLineFrameNode();
    if (node->initWithCanvas(canvas)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

ColoringLineFrameNode* ColoringLineFrameNode::create(const std::string& file) {
    auto* node = new ColoringLineFrameNode();
    if (node->init(file)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

bool ColoringLineFrameNode::initWithCanvas(RenderTexture* canvas) {
    if (!canvas || !canvas->getSprite() || !Node::init()) return false;
    setContentSize(canvas->getSprite()->getContentSize());
    canvas_ = canvas;
    initRenderPara();
    return true;
}

bool ColoringLineFrameNode::init(const std::string& file) { return ColoringNode::init(file, file); }

bool ColoringLineFrameNode::setPattern(const std::string& file, int tolerance) {
    Pattern* pattern = Pattern::create(file);
    if (!pattern) return false;  // the decoder logged the file
    replacePattern(pattern);
    pattern->setBoundaryTolerance(tolerance);
    addChild(pattern, -1);
    pattern->setVisible(false);

    Sprite* lineArt = pattern->getLineArt();
    const Size size = lineArt->getContentSize();
    // A template sprite that exists keeps its colouring program and only changes its texture. A
    // node made from a canvas has none yet, so the sprite is set first and the program second:
    // `setBrushShader` returns at once without a template.
    if (template_) {
        template_->setTexture(lineArt->getTexture());
        template_->setTextureRect(Rect(0, 0, size.width, size.height));
    } else {
        Sprite* shape = Sprite::createWithTexture(lineArt->getTexture());
        shape->setPosition(size.width / 2, size.height / 2);
        setTemplate(shape);
        uploadRenderPara();
    }
    // Taps wait for the new region map.
    patternImage_ = nullptr;
    shapeBounds_ = nullptr;
    pattern->fillPatternAsync();
    return true;
}

void ColoringLineFrameNode::setPattern(Pattern* pattern) {
    if (!pattern) return;
    setPatternNode(pattern);
    setTemplate(pattern->getLineArt());
    setContentSize(template_->getContentSize());
}

void ColoringLineFrameNode::updatePattern() {
    if (!getPatternNode() || !template_) return;
    usePatternImage(getPatternNode()->getPatternImage());
}

// The flag outlives the call: `loadEnded` reads it and shows the map of each pattern that finishes
// later.
void ColoringLineFrameNode::debugPattern(bool on) {
    if (!on) return;
    debugPattern_ = true;
    if (lineFrame_) lineFrame_->setVisible(false);
    if (getPatternNode()) getPatternNode()->setVisible(true);
    if (canvas_) canvas_->clear(0, 0, 0, 0);
}

void ColoringLineFrameNode::loadEnded(Pattern* pattern) {
    // A pass that ends after its pattern was replaced is ignored, so an old map cannot displace
    // the current one.
    if (pattern != getPatternNode()) return;
    updatePattern();
    relayEnded(pattern);
    if (debugPattern_) {
        debugPattern(true);
        saveDebugPicture(pattern);
    }
}
