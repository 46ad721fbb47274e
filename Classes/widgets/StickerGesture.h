#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {
class Node;
} // namespace engine

/// The geometry the stickers share: where a sticker's box stands, its anchor moved under a finger, and what
/// two fingers do to it.
namespace sticker {

/// The node's box in its parent with the lower-left corner taken to world points (the size is not).
engine::Rect boxWithWorldCorner(const engine::Node* node);
/// A box of `size` at the node's local origin in world points, scaled by the node's and its ancestors'
/// scales (rotation left out); a negative scale flips the box back to a positive size.
engine::Rect scaledWorldRect(const engine::Node* node, const engine::Size& size);
/// Moves the node's anchor under `worldPoint` without moving the picture; returns the point in the node's
/// space. Nothing for a node of no size.
engine::Vec2 anchorUnder(engine::Node* node, const engine::Vec2& worldPoint);

/// A pinch and a turn measured from where the two fingers stood when the second landed.
class TwoFingers {
public:
    static constexpr float kDegreesPerRadian = 57.29578f;

    /// Remembers the fingers' distance and angle and the node's scale and rotation.
    void start(const engine::Vec2& first, const engine::Vec2& second, const engine::Node* node);
    /// Scales the node by the change of distance (kept within the limits) and turns it by the change of
    /// angle, clockwise as the engine counts; a start with the fingers together gives no scale.
    void apply(const engine::Vec2& first, const engine::Vec2& second, engine::Node* node, float minScale,
               float maxScale) const;

    float startRotation() const { return startRotation_; }
    float startAngle() const { return startAngle_; }
    /// The angle of the line from `first` to `second`, radians.
    static float angleOf(const engine::Vec2& first, const engine::Vec2& second);

private:
    float startDistance_ = 0.0f;
    float startScale_ = 1.0f;
    float startAngle_ = 0.0f;
    float startRotation_ = 0.0f;
};

} // namespace sticker
