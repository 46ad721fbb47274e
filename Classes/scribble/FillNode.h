#pragma once

#include "scribble/ScribbleLineFrameNode.h"

class ColoringLineFrameNode;

/// A line-frame canvas that also fills whole regions with one tap: its colouring node draws into the same
/// canvas, so brush strokes and fills add to one picture. Fills are red (255, 0, 0, 255) and flat until the
/// owner chooses otherwise on `getColoringNode`, whose `coloring` takes the taps; they work once the region
/// map is complete.
class FillNode : public ScribbleLineFrameNode {
public:
    static FillNode* create(const engine::Size& size);
    using ScribbleLineFrameNode::init;
    bool init(const engine::Size& size) override;

    using ScribbleLineFrameNode::setPattern;
    /// As the line-frame canvas; the colouring node takes the pattern's picture as its template.
    bool setPattern(const std::string& file, bool async, int tolerance);
    void loadEnded(Pattern* pattern) override;

    ColoringLineFrameNode* getColoringNode() const { return coloringNode_; }

protected:
    FillNode() = default;

private:
    ColoringLineFrameNode* coloringNode_ = nullptr;  // a child
};
