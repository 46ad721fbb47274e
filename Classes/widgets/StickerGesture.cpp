/*
 * Computes sticker boxes, re-anchors a node under a point and turns two finger positions into
 * scale and rotation. TwoFingers::start takes a snapshot that later apply calls measure from, so
 * it must run for each new pair of fingers; rounding then does not build up from move to move.
 */
#include "widgets/StickerGesture.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace sticker {
namespace {

// Below this start distance (points) two fingers give no scale to go by.
constexpr float kMinPinchDistance = 1.0f;

} // namespace

engine::Rect boxWithWorldCorner(const engine::Node* node) {
    engine::Rect box = node->getBoundingBox();
    if (node->getParent() != nullptr) box.origin = node->getParent()->convertToWorldSpace(box.origin);
    return box;
}

engine::Rect scaledWorldRect(const engine::Node* node, const engine::Size& size) {
    float scaleX = 1.0f, scaleY = 1.0f;
    for (const engine::Node* up = node; up != nullptr; up = up->getParent()) {
        scaleX *= up->getScaleX();
        scaleY *= up->getScaleY();
    }
    engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2::ZERO);
    const float width = size.width * std::fabs(scaleX);
    const float height = size.height * std::fabs(scaleY);
    // A mirrored node extends to the left of its origin: scale -0.5 and width 100 give a box 50
    // wide that starts 50 further left.
    if (scaleX < 0.0f) origin.x -= width;
    if (scaleY < 0.0f) origin.y -= height;
    return engine::Rect(origin.x, origin.y, width, height);
}

engine::Vec2 anchorUnder(engine::Node* node, const engine::Vec2& worldPoint) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 local = node->convertToNodeSpace(worldPoint);
    if (size.width <= 0.0f || size.height <= 0.0f) return local;
    node->setAnchorPoint(engine::Vec2(local.x / size.width, local.y / size.height));
    // A new anchor alone would shift the picture; putting the position on the same world point
    // cancels that shift.
    node->setPosition(node->getParent() != nullptr ? node->getParent()->convertToNodeSpace(worldPoint) : worldPoint);
    return local;
}

float TwoFingers::angleOf(const engine::Vec2& first, const engine::Vec2& second) {
    return std::atan2(second.y - first.y, second.x - first.x);
}

void TwoFingers::start(const engine::Vec2& first, const engine::Vec2& second, const engine::Node* node) {
    startDistance_ = first.distance(second);
    startScale_ = node->getScale();
    startAngle_ = angleOf(first, second);
    startRotation_ = node->getRotation();
}

void TwoFingers::apply(const engine::Vec2& first, const engine::Vec2& second, engine::Node* node, float minScale,
                       float maxScale) const {
    if (startDistance_ >= kMinPinchDistance) {
        // Fingers 100 apart at scale 0.5 and now 150 apart give 0.75 before the limits. std::clamp
        // needs minScale to be no greater than maxScale.
        node->setScale(std::clamp(startScale_ * first.distance(second) / startDistance_, minScale, maxScale));
    }
    const float angle = angleOf(first, second);
    // atan2 grows counter-clockwise and node rotation clockwise, hence the minus: a quarter turn
    // counter-clockwise from rotation 10 gives -80.
    node->setRotation(startRotation_ - angle * kDegreesPerRadian + startAngle_ * kDegreesPerRadian);
}

} // namespace sticker
