#pragma once

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {
class Node;
}

namespace periphery {

/// The drag point that means "none": the node follows the touch's movement instead.
inline const engine::Vec2 kNoDragPoint(-1.0f, -1.0f);

inline bool hasDragPoint(const engine::Vec2& dragPoint) {
    return !(dragPoint == kNoDragPoint);
}

/// Where `node` goes so that `dragPoint` (fractions of its content size from the lower left) lies at
/// `target`; the node's scale is not applied.
engine::Vec2 dragPlacement(const engine::Node* node, const engine::Vec2& dragPoint,
                           const engine::Vec2& target);

/// One step of a drag: with a drag point, `node` is placed so that it lies at `target`; without one it
/// moves by `delta`.
void dragBy(engine::Node* node, const engine::Vec2& dragPoint, const engine::Vec2& target,
            const engine::Vec2& delta);

/// Margins by which a node may stand beyond the visible area when it is clamped into it.
struct ClampOffsets {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
};

/// Places `node` back inside a visible area of `visible` points (its bounding box measured in its parent's
/// space, which the widgets expect to be the visible area's), one axis at a time; an axis inside stays.
void clampIntoVisible(engine::Node* node, const engine::Size& visible, const ClampOffsets& offsets);

} // namespace periphery
