/*
 * Adds touch filling to a line-art node, with a flag that may change between taps without a new
 * listener.
 */
#pragma once

#include "scribble/ColoringLineFrameNode.h"

/// A line-art colouring node that fills on touch, as `ColoringTouchNode` does.
class ColoringLineFrameTouchNode : public ColoringLineFrameNode {
public:
    static ColoringLineFrameTouchNode* create(const std::string& file);
    using ColoringLineFrameNode::init;
    bool init(const std::string& file) override;

    virtual bool getIgnoreOutOfLineframe() const { return ignoreOutOfLineframe_; }
    virtual void setIgnoreOutOfLineframe(bool ignore) { ignoreOutOfLineframe_ = ignore; }

protected:
    ColoringLineFrameTouchNode() = default;

private:
    // The tap listener holds this field's address, so the field must not become a temporary.
    bool ignoreOutOfLineframe_ = false;
};
