#pragma once

#include "scribble/ColoringNode.h"

/// A colouring node that fills on touch: a touch that begins on a region it fills is claimed and swallowed;
/// one that fills nothing (the same region again, outside the node) goes on to the listeners beneath. With
/// ignoreOutOfLineframe set, touches on the ground around the drawing are not claimed either.
class ColoringTouchNode : public ColoringNode {
public:
    static ColoringTouchNode* create(const std::string& templateFile, const std::string& lineFrameFile);
    using ColoringNode::init;
    bool init(const std::string& templateFile, const std::string& lineFrameFile) override;

    virtual bool getIgnoreOutOfLineframe() const { return ignoreOutOfLineframe_; }
    virtual void setIgnoreOutOfLineframe(bool ignore) { ignoreOutOfLineframe_ = ignore; }

protected:
    ColoringTouchNode() = default;

private:
    bool ignoreOutOfLineframe_ = false;
};
