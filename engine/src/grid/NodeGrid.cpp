/*
 * A node that can draw its content through a Grid3D instead of directly. With an active grid,
 * visit has the content captured in this node's own space and then draws the bent mesh with the
 * node's transform; otherwise, or when the capture fails, it visits normally. The content is the
 * children, this node's own drawing and an optional target that need not be a child.
 */
#include "engine/grid/NodeGrid.h"

#include "engine/core/Log.h"
#include "engine/grid/Grid3D.h"

namespace engine {

NodeGrid* NodeGrid::create() {
    auto* node = new NodeGrid();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

NodeGrid* NodeGrid::create(const Rect& gridRect) {
    NodeGrid* node = create();
    if (node) node->setGridRect(gridRect);
    return node;
}

NodeGrid::~NodeGrid() = default;

void NodeGrid::setTarget(Node* target) {
    if (target == this) {
        ENGINE_LOG_WARN("grid", "a NodeGrid cannot be its own target");
        return;
    }
    target_ = target;
}

void NodeGrid::setGrid(Grid3D* grid) {
    grid_ = grid;
}

// Falls back in order: an explicit rectangle with an area, the node's own size, the target's
// bounding box, then an empty rectangle, which Grid3D refuses.
Rect NodeGrid::getEffectiveGridRect() const {
    if (gridRect_.size.width > 0.0f && gridRect_.size.height > 0.0f) return gridRect_;
    if (contentSize_.width > 0.0f && contentSize_.height > 0.0f) return Rect(Vec2(), contentSize_);
    if (target_) return target_->getBoundingBox();
    return Rect();
}

void NodeGrid::visitContent(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // Sorting must come before the copy: the first loop stops at the first child with a z order of
    // zero or more, and the second carries on from there.
    sortAllChildren();
    // Drawing code may add or remove children; walk a retained copy and skip the ones taken away.
    Vector<Node*> snapshot(children_);
    std::size_t i = 0;
    const std::size_t count = snapshot.size();
    for (; i < count; ++i) {
        Node* child = snapshot[i];
        if (child->getLocalZOrder() >= 0) break;
        if (child->getParent() == this) child->visit(renderer, transform, flags);
    }
    draw(renderer, transform, flags);
    for (; i < count; ++i) {
        Node* child = snapshot[i];
        if (child->getParent() == this) child->visit(renderer, transform, flags);
    }
    // A target that is also a child was already drawn by the loops above.
    if (target_ && target_->getParent() != this) target_->visit(renderer, transform, flags);
}

void NodeGrid::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    const bool gridOn = visible_ && grid_ && grid_->isActive();
    if (!gridOn || !grid_->beforeDraw(renderer)) {
        Node::visit(renderer, parentTransform, parentFlags);
        if (visible_ && target_ && target_->getParent() != this) {
            target_->visit(renderer, transform(parentTransform), parentFlags | kFlagTransformDirty);
        }
        return;
    }
    // The content sees a different transform than on its last direct draw: tell it so.
    const uint32_t flags =
        parentFlags | kFlagTransformDirty | (contentSizeDirty_ ? kFlagContentSizeDirty : 0u);
    // Node::visit does not run on this path, so the marks are cleared here, after flags has picked
    // up the content size.
    transformUpdated_ = false;
    contentSizeDirty_ = false;
    const Mat4 model = transform(parentTransform);
    // The identity keeps the captured content in the coordinates of the grid's rectangle. The
    // node's transform is applied once, to the mesh; passing it here too would apply it twice.
    visitContent(renderer, Mat4::IDENTITY, flags);
    grid_->afterDraw(renderer);
    grid_->draw(renderer, model, globalZOrder_, displayedOpacity_);
}

} // namespace engine
