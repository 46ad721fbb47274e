#pragma once

#include "engine/core/Color.h"
#include "scribble/ScribblePatternNode.h"

/// A region-limited canvas over a ready region picture, with a visible wireframe drawing of the picture's
/// size: the owner picks the region under a point of the drawing (`setPatternColor` with the point) when a
/// touch begins, then paints.
class ScribbleWireframeNode : public ScribblePatternNode {
public:
    static ScribbleWireframeNode* create(const engine::Size& size);

    /// Removes the current wireframe; `node` (when not null) is shown as a child at `position`.
    void setWireframe(engine::Node* node, const engine::Vec2& position);
    engine::Node* getWireframe() const { return wireframe_; }

    /// The region colour under a world point, read in the wireframe's coordinates, which are the region
    /// picture's pixels (clamped into it); (0, 0, 0, 0) without a wireframe or a region picture.
    engine::Color4B getPatternColor(const engine::Vec2& worldPoint) const;
    using ScribblePatternNode::setPatternColor;
    /// Paint is limited to the region under a world point from now on.
    void setPatternColor(const engine::Vec2& worldPoint);

protected:
    ScribbleWireframeNode() = default;

private:
    engine::Node* wireframe_ = nullptr;  // a child
};
