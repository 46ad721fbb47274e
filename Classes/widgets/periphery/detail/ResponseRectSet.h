#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Bone;
}

namespace periphery {

/// The target areas of a draggable widget, in world coordinates, with the id of a rect being its index in
/// the list, and the state of one tracked point moving through them (which rect it entered, how many moves
/// it made inside since the last response).
class ResponseRectSet {
public:
    /// The rect events shared by the draggable widgets; their own enumerations use these values.
    enum Event { kEntered = 0, kMovedInside = 1, kResponse = 2, kReleasedInside = 3, kLeft = 4 };
    using Emit = std::function<void(int id, Event event)>;

    /// Appends `rect`; false, changing nothing, when an equal rect is listed.
    bool add(const engine::Rect& rect);
    /// The node's content box in world space, remembering the node under the new id; a duplicate is skipped.
    void addFromNode(engine::Node* node);
    /// The bone's current display: its lower-left corner in world space and its content size scaled by the
    /// bone's setup scale. A null bone, a bone showing nothing or a duplicate is skipped.
    void addFromBone(engine::Bone* bone);
    void removeAll();
    /// Removes rect `id` and its node; the ids above it go down by one. An id naming no rect changes nothing.
    void removeById(int id);
    /// The node rect `id` was taken from, or null.
    engine::Node* nodeById(int id) const;
    /// Forgets the node of rect `id`, keeping the rect.
    void forgetNode(int id);

    /// The first rect containing `point`, or -1.
    int find(const engine::Vec2& point) const;
    bool contains(const engine::Rect& rect) const;
    /// The first rect whose centre lies within `distance` of `point`, or -1.
    int firstClose(const engine::Vec2& point, float distance) const;
    const std::vector<engine::Rect>& rects() const { return rects_; }

    /// One move of the tracked point: entering a rect, moving inside it (with a response every
    /// `responseCount` + 1 moves inside) and leaving it, reported through `emit`.
    void trackMove(const engine::Vec2& point, int responseCount, const Emit& emit);

private:
    std::vector<engine::Rect> rects_;
    std::map<int, engine::RefPtr<engine::Node>> nodes_;
    bool inRect_ = false;
    int currentId_ = -1;
    int moveCount_ = 0;
};

} // namespace periphery
