/*
 * Registers the tap listener only once the line art has loaded, so a node whose loading fails
 * never listens.
 */
#include "scribble/ColoringLineFrameTouchNode.h"

#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "scribble/Pattern.h"

ColoringLineFrameTouchNode* ColoringLineFrameTouchNode::create(const std::string& file) {
    auto* node = new ColoringLineFrameTouchNode();
    if (node->init(file)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

bool ColoringLineFrameTouchNode::init(const std::string& file) {
    if (!ColoringLineFrameNode::init(file)) return false;
    // Passed by reference and read again at every tap.
    listenForTaps(ignoreOutOfLineframe_);
    return true;
}
