/*
 * Answers which bone picture lies under a world point, using rectangles stored by the last data
 * refresh. Queries read only that snapshot, so a bone that moves or changes its picture afterwards
 * is found at its old place until the next refresh.
 */
#include "tool/logic/OperateLogic_rect.h"

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "tool/ToolBean.h"

TOOL_RUNTIME_DEFINE(OperateLogic_rect);

const char* const OperateLogic_rect::kNoRect = "no_rect";

bool OperateLogic_rect::displayRect(const engine::Bone* bone, engine::Rect* rect) {
    engine::Node* display = bone ? bone->getDisplayRenderNode() : nullptr;
    if (display == nullptr) return false;
    // An origin that maps to (100, 50) with a content size of 40 by 20 covers x 100 to 140 and y
    // 50 to 70.
    rect->origin = bone->getDisplayNodeToWorldTransform().transformPoint(engine::Vec2::ZERO);
    rect->size = display->getContentSize();
    return true;
}

void OperateLogic_rect::dataRefresh() {
    OperateLogic::dataRefresh();
    if (bean_) armature_ = dynamic_cast<engine::Armature*>(bean_->modelNode);
    if (armature_ == nullptr) return;
    boneRects_.clear();
    for (const auto& entry : armature_->getBoneDic()) {
        engine::Rect rect;
        // This is a substring match: "eye" takes both "eye_l" and "eye_r".
        if (entry.first.find(bean_->boneName) != std::string::npos && displayRect(entry.second, &rect)) {
            boneRects_[entry.first] = rect;
        }
    }
}

std::string OperateLogic_rect::isInRect(const engine::Vec2& point) const {
    // Where rectangles overlap, the map's key order decides, so "eye_l" wins over "eye_r".
    for (const auto& entry : boneRects_) {
        if (entry.second.containsPoint(point)) return entry.first;
    }
    return kNoRect;
}
