#pragma once

#include "widgets/periphery/detail/ResponseRectSet.h"

namespace engine {
class Bone;
class Node;
} // namespace engine

namespace periphery {

/// The response-rect operations the draggable widgets offer their owners, over one ResponseRectSet.
/// Rects are in world coordinates and a rect's id is its index in the list.
class ResponseRectHost {
public:
    /// Logs and changes nothing when an equal rect is listed.
    void addResponseRect(const engine::Rect& rect);
    /// The node's content box in world space; the node is remembered under the rect's id.
    void addResponseRectByNode(engine::Node* node);
    /// The bone's display box in world space, sized by the bone's setup scale.
    void addResponseRectByBone(engine::Bone* bone);
    void removeAllRect();
    /// The ids above `id` go down by one.
    void removeRectById(int id);
    engine::Node* getRectNodeById(int id) const;
    /// Forgets the node of rect `id`, keeping the rect.
    void removeRectNodeById(int id);
    /// The first rect containing `point`, or -1.
    int isInRect(const engine::Vec2& point) const;
    bool isContainRect(const engine::Rect& rect) const;

    /// Moves inside a response rect between two response events.
    virtual int getResponsCount() const { return responsCount_; }
    virtual void setResponsCount(int count) { responsCount_ = count; }
    /// The point of the widget (fractions of its content size) tested against the response rects.
    virtual const engine::Vec2& getResponsePoint() const { return responsePoint_; }
    virtual void setResponsePoint(const engine::Vec2& point) { responsePoint_ = point; }

protected:
    virtual ~ResponseRectHost() = default;

    /// The world position of `responsePoint` (fractions of `node`'s content) for an unscaled, unrotated
    /// node and parent, the parent's lower-left corner being at `parentOrigin`.
    static engine::Vec2 judgePosition(const engine::Node* node, const engine::Vec2& responsePoint,
                                      const engine::Vec2& parentOrigin);
    /// The world position of the lower-left corner of the parent's content box; (0, 0) without a parent.
    static engine::Vec2 parentOriginOf(const engine::Node* node);

    ResponseRectSet responseRects_;
    int responsCount_ = 0;
    engine::Vec2 responsePoint_;
};

} // namespace periphery
