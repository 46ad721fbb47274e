#pragma once

#include <map>
#include <string>

#include "engine/core/Rect.h"
#include "tool/logic/OperateLogic.h"

namespace engine {
class Armature;
class Bone;
} // namespace engine

/// Base of the logics that work on bone rectangles: the world boxes of the model's bone pictures whose
/// names contain the bean's bone name, taken once per data refresh.
class OperateLogic_rect : public OperateLogic {
    TOOL_RUNTIME_CLASS(OperateLogic_rect);

    /// What isInRect answers when no rectangle holds the point.
    static const char* const kNoRect;

    /// Base refresh, then the rectangles of every bone whose name contains the bean's bone name.
    void dataRefresh() override;
    /// The first bone, in name order, whose rectangle holds `point` (edges included); "no_rect" otherwise.
    std::string isInRect(const engine::Vec2& point) const;

    engine::Armature* getArmature() const { return armature_; }
    const std::map<std::string, engine::Rect>& getBoneRects() const { return boneRects_; }

    /// The world box of `bone`'s current display (origin at the display's local origin, unscaled size);
    /// false when the bone shows nothing.
    static bool displayRect(const engine::Bone* bone, engine::Rect* rect);

protected:
    engine::Armature* armature_ = nullptr; // the bean's model; not retained
    std::map<std::string, engine::Rect> boneRects_;
};
