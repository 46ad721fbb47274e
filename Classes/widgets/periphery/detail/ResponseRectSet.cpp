/*
 * Keeps a list of distinct world rects and reports how one tracked point moves through them. The
 * index in the list serves as the id, so the side map from id to node has to be renumbered
 * whenever a rect is erased. Movement state lives beside the list and is advanced only by
 * trackMove, which looks the point up and calls back on entry, moves, responses and exit.
 */
#include "widgets/periphery/detail/ResponseRectSet.h"

#include <algorithm>
#include <utility>

#include "engine/armature/Bone.h"
#include "engine/armature/BoneData.h"

namespace periphery {

bool ResponseRectSet::add(const engine::Rect& rect) {
    if (contains(rect)) return false;
    rects_.push_back(rect);
    return true;
}

void ResponseRectSet::addFromNode(engine::Node* node) {
    if (node == nullptr) return;
    const engine::Size& size = node->getContentSize();
    const engine::Rect world =
        node->getNodeToWorldAffineTransform().apply(engine::Rect(0, 0, size.width, size.height));
    // A rejected duplicate must stop here: the last index would then belong to another rect, and
    // its node would be replaced.
    if (!add(world)) return;
    nodes_[static_cast<int>(rects_.size()) - 1] = node;
}

void ResponseRectSet::addFromBone(engine::Bone* bone) {
    if (bone == nullptr) return;
    const engine::Node* display = bone->getDisplayRenderNode();
    if (display == nullptr) return;
    const engine::Vec2 origin = bone->getDisplayNodeToWorldTransform().transformPoint(engine::Vec2(0, 0));
    const engine::Size& size = display->getContentSize();
    const engine::BoneData* data = bone->getBoneData();
    const float sx = data ? data->scaleX() : 1.0f;
    const float sy = data ? data->scaleY() : 1.0f;
    // Only the origin goes through the world transform; the size takes the setup scale, or 1
    // without bone data.
    add(engine::Rect(origin.x, origin.y, size.width * sx, size.height * sy));
}

void ResponseRectSet::removeAll() {
    rects_.clear();
    nodes_.clear();
}

void ResponseRectSet::removeById(int id) {
    if (id < 0 || id >= static_cast<int>(rects_.size())) return;
    rects_.erase(rects_.begin() + id);
    // Removing id 2 from nodes at 0, 2 and 3 leaves them at 0 and 2. A fresh map keeps shifted
    // keys from meeting old ones.
    std::map<int, engine::RefPtr<engine::Node>> renumbered;
    for (auto& entry : nodes_) {
        if (entry.first == id) continue;
        renumbered[entry.first > id ? entry.first - 1 : entry.first] = std::move(entry.second);
    }
    nodes_ = std::move(renumbered);
}

engine::Node* ResponseRectSet::nodeById(int id) const {
    auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : it->second.get();
}

void ResponseRectSet::forgetNode(int id) {
    nodes_.erase(id);
}

int ResponseRectSet::find(const engine::Vec2& point) const {
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        if (rects_[i].containsPoint(point)) return static_cast<int>(i);
    }
    return -1;
}

bool ResponseRectSet::contains(const engine::Rect& rect) const {
    return std::find(rects_.begin(), rects_.end(), rect) != rects_.end();
}

int ResponseRectSet::firstClose(const engine::Vec2& point, float distance) const {
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const engine::Vec2 centre(rects_[i].getMidX(), rects_[i].getMidY());
        // List order decides, not the smallest distance.
        if (centre.distance(point) <= distance) return static_cast<int>(i);
    }
    return -1;
}

void ResponseRectSet::trackMove(const engine::Vec2& point, int responseCount, const Emit& emit) {
    const int id = find(point);
    if (id < 0) {
        if (inRect_) {
            // State is settled before the callback, so a handler calling back in sees the point as
            // already outside.
            inRect_ = false;
            emit(currentId_, kLeft);
        }
        return;
    }
    if (!inRect_) {
        currentId_ = id;
        inRect_ = true;
        emit(id, kEntered);
    }
    // Tested again: the owner may have changed the rects when told of the entry.
    const int inside = find(point);
    if (inside < 0) return;
    emit(inside, kMovedInside);
    // With responseCount 2, the moves see before = 0, 1, 2, and the third one fires the response
    // and restarts the count.
    const int before = moveCount_++;
    if (before >= responseCount) {
        moveCount_ = 0;
        emit(inside, kResponse);
    }
}

} // namespace periphery
