#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "tool/effect/Effect.h"
#include "tool/logic/OperateLogic.h"

namespace engine {
class Armature;
class Bone;
class EventCustom;
class EventListenerCustom;
class Sprite;
} // namespace engine

/// The eye-mask tool: the player takes a left or a right mask from one tray tool, lays it on an eye of the
/// model and takes it off again with a tap on the eye. The model has one bone per eye, each showing a
/// skin that is transparent while no mask lies there, and a bone "close_eye". The bean's bone name lists
/// the two eye bones, left first, in braces.
///
/// The eye names, their touch areas and the tools that laid the masks are shared by every logic of this
/// class: the first logic that refreshes sets them, and they last until a logic of this class goes.
class LogicEyeMask_1 : public OperateLogic {
    TOOL_RUNTIME_CLASS(LogicEyeMask_1);

    /// Tag and z of the eyes' touch areas on the tool manager.
    static constexpr int kTouchAreaTag = 10086;
    static constexpr int kTouchAreaZ = 65534;
    static constexpr const char* kLeftMask = "LeftEyeMask";
    static constexpr const char* kRightMask = "RightEyeMask";

    ~LogicEyeMask_1() override;
    void dataRefresh() override;
    /// Lays the mask in hand on the eye passed over, when that eye wears none.
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    /// Every laid mask fades out in 0.5 s; both tray pictures show again.
    void clearResults() override;

    /// Makes the touch area of one eye on the tool manager and answers its box there.
    engine::Rect getBoundingBox(engine::Bone* bone, bool left);
    void registerEvent(engine::Node* node, const engine::Rect& box, bool left);
    /// The eye whose touch area holds the world point `point`, or "no_rect".
    std::string isInRect(const engine::Vec2& point) const;
    /// A tap on an eye: takes its mask off and sends it back to the tray.
    void maskClicked(engine::EventCustom* event);

    static const std::string& leftBoneName() { return _leftBoneName; }
    static const std::string& rightBoneName() { return _rightBoneName; }
    static const engine::Rect& leftBoundingBox() { return _leftBoundingBox; }
    static const engine::Rect& rightBoundingBox() { return _rightBoundingBox; }
    static Tool* leftTool() { return _leftTool; }
    static Tool* rightTool() { return _rightTool; }

private:
    /// The skin `bone` shows, or null.
    static engine::Sprite* skinOf(const engine::Bone* bone);
    engine::Bone* bone(const std::string& name) const;

    engine::Armature* armature_ = nullptr; // the bean's model; not retained
    engine::RefPtr<engine::EventListenerCustom> maskListener_;

    static std::string _leftBoneName, _rightBoneName;
    static engine::Rect _leftBoundingBox, _rightBoundingBox;
    static Tool* _leftTool;
    static Tool* _rightTool;
};

/// The tray look: two mask pictures from the select picture, the right one mirrored.
class DefaultEyeMask_1 : public Effect {
    TOOL_RUNTIME_CLASS(DefaultEyeMask_1);
    void execute(Tool* tool, bool repick) override;
};

/// The grabbed mask (the half of the tool touched) leaves the tray and follows the finger.
class UsingEyeMask_1 : public Effect {
    TOOL_RUNTIME_CLASS(UsingEyeMask_1);
    void execute(Tool* tool, bool repick) override;
};

/// A mask still in hand slides back into the tray.
class AfterEyeMask_1 : public Effect {
    TOOL_RUNTIME_CLASS(AfterEyeMask_1);
    void execute(Tool* tool, bool repick) override;
};

/// Registers the logic and its three effects by name.
void registerEyeMaskTool();
