#pragma once

#include <string>

#include "scribble/PatternLoadRelay.h"
#include "scribble/ScribblePatternNode.h"

class Pattern;

/// A region-limited canvas for colouring-book play: its region map is made from a line art by a `Pattern`
/// (hidden, under the canvas), and every single-point paint, a touch's first, picks the region under the
/// point from the map. A visible outline drawing can be laid over the canvas (`setLineFrame`).
///
/// Points outside the line art, and every paint while the map is still being made, are ignored.
class ScribbleLineFrameNode : public ScribblePatternNode, public PatternLoadRelay {
public:
    static ScribbleLineFrameNode* create(const engine::Size& size);

    using ScribblePatternNode::setPattern;
    /// Replaces the pattern by one of `file` with the boundary tolerance. With `async` a worker pass makes
    /// the region map; without, the picture itself is the map and the outer delegate hears `loadEnded` at
    /// once. False, keeping the pattern, when the file does not load.
    bool setPattern(const std::string& file, bool async, int tolerance);
    /// Removes the current line frame; `node` (when not null) is shown above the canvas at `position`.
    void setLineFrame(engine::Node* node, const engine::Vec2& position);
    engine::Node* getLineFrame() const { return lineFrame_; }

    using ScribblePatternNode::paint;
    /// Selects the region under the point, then stamps there.
    void paint(const engine::Vec2& point) override;
    /// A stroke inside the region the last single-point paint selected.
    void paint(const engine::Vec2& a, const engine::Vec2& b) override;
    /// Shows the region map in place of the drawing and empties the canvas; off does nothing.
    void debugPattern(bool on);

    void loadEnded(Pattern* pattern) override;

protected:
    ScribbleLineFrameNode() = default;

    /// False while no pattern is ready to pick regions from.
    bool regionMapReady() const;

private:
    engine::Node* lineFrame_ = nullptr;  // a child
};
