/*
 * Computes where a dragged node goes and pulls a node back into the visible area. Positions are
 * those of the node's anchor, so each formula converts between an edge or drag point and the
 * anchor.
 */
#include "widgets/periphery/detail/DragSupport.h"

#include "engine/core/Rect.h"
#include "engine/scene/Node.h"

namespace periphery {

engine::Vec2 dragPlacement(const engine::Node* node, const engine::Vec2& dragPoint,
                           const engine::Vec2& target) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2& anchor = node->getAnchorPoint();
    // For a node 100 wide anchored at 0.5, drag point 0 and target 200 give x = 100 * 0.5 + 200 =
    // 250, which puts its unscaled left edge at 200.
    return engine::Vec2(size.width * (anchor.x - dragPoint.x) + target.x,
                        size.height * (anchor.y - dragPoint.y) + target.y);
}

void dragBy(engine::Node* node, const engine::Vec2& dragPoint, const engine::Vec2& target,
            const engine::Vec2& delta) {
    if (hasDragPoint(dragPoint)) {
        node->setPosition(dragPlacement(node, dragPoint, target));
    } else {
        node->setPosition(node->getPosition() + delta);
    }
}

void clampIntoVisible(engine::Node* node, const engine::Size& visible, const ClampOffsets& offsets) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Size& size = node->getContentSize();
    const engine::Vec2& anchor = node->getAnchorPoint();
    const float sx = node->getScaleX();
    const float sy = node->getScaleY();
    engine::Vec2 position = node->getPosition();
    if (box.getMinX() * sx < -offsets.left) {
        position.x = anchor.x * size.width * sx - offsets.left;
    } else if (box.getMaxX() > visible.width + offsets.right) {
        // Width 100 at scale 2, anchor 0.5, visible width 400 and right offset 10 give x = 400 -
        // 100 + 10 = 310, so the right edge stands at 410.
        position.x = visible.width - (1.0f - anchor.x) * size.width * sx + offsets.right;
    }
    if (box.getMinY() * sy < -offsets.bottom) {
        position.y = anchor.y * size.height * sy - offsets.bottom;
    } else if (box.getMaxY() > visible.height + offsets.top) {
        position.y = visible.height - (1.0f - anchor.y) * size.height * sy + offsets.top;
    }
    node->setPosition(position);
}

} // namespace periphery
