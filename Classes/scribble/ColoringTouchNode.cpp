/*
 * Builds a colouring node that takes taps: the base class sets up the template and line frame
 * first, and listening starts only after that succeeds, so a node that failed never registers.
 */
#include "scribble/ColoringTouchNode.h"

#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"

ColoringTouchNode* ColoringTouchNode::create(const std::string& templateFile, const std::string& lineFrameFile) {
    auto* node = new ColoringTouchNode();
    if (node->init(templateFile, lineFrameFile)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

bool ColoringTouchNode::init(const std::string& templateFile, const std::string& lineFrameFile) {
    if (!ColoringNode::init(templateFile, lineFrameFile)) return false;
    listenForTaps(ignoreOutOfLineframe_);
    return true;
}
