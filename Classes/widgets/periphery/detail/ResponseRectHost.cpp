/*
 * Forwards the response-rect calls of a widget to its one ResponseRectSet, adding a log line for
 * duplicates, and supplies the position arithmetic that turns a fraction of a node's content into
 * a point comparable with those rects.
 */
#include "widgets/periphery/detail/ResponseRectHost.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace periphery {

namespace {
constexpr int kLogDebug = 3;
constexpr const char* kTag = "ResponseRect";
} // namespace

void ResponseRectHost::addResponseRect(const engine::Rect& rect) {
    if (!responseRects_.add(rect)) {
        engine::androidLog(kLogDebug, kTag, "This rect is already exist. Please do not add it again!");
    }
}

void ResponseRectHost::addResponseRectByNode(engine::Node* node) {
    responseRects_.addFromNode(node);
}

void ResponseRectHost::addResponseRectByBone(engine::Bone* bone) {
    responseRects_.addFromBone(bone);
}

void ResponseRectHost::removeAllRect() {
    responseRects_.removeAll();
}

void ResponseRectHost::removeRectById(int id) {
    responseRects_.removeById(id);
}

// Null when the rect was added without a node, when its node was forgotten, or when the id names
// no rect.
engine::Node* ResponseRectHost::getRectNodeById(int id) const {
    return responseRects_.nodeById(id);
}

void ResponseRectHost::removeRectNodeById(int id) {
    responseRects_.forgetNode(id);
}

int ResponseRectHost::isInRect(const engine::Vec2& point) const {
    return responseRects_.find(point);
}

bool ResponseRectHost::isContainRect(const engine::Rect& rect) const {
    return responseRects_.contains(rect);
}

// A node of 100 x 40 at (50, 20) with anchor (0.5, 0.5) and responsePoint (0.5, 1) gives (50, 40)
// before parentOrigin is added, because getPosition() places the anchor and only the distance from
// it counts.
engine::Vec2 ResponseRectHost::judgePosition(const engine::Node* node, const engine::Vec2& responsePoint,
                                             const engine::Vec2& parentOrigin) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2& anchor = node->getAnchorPoint();
    return node->getPosition() +
           engine::Vec2(size.width * (responsePoint.x - anchor.x),
                        size.height * (responsePoint.y - anchor.y)) +
           parentOrigin;
}

engine::Vec2 ResponseRectHost::parentOriginOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(engine::Vec2(0, 0)) : engine::Vec2();
}

} // namespace periphery
