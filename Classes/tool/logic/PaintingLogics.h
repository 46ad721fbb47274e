#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tool/logic/OperateLogic.h"


namespace engine {
class Armature;
}

/// Logics that paint the model's bones with the tool's brush, each painted bone showing a painting canvas
/// as its display 0. Every operation does nothing while the tool's model is no armature.

/// Paints one bone (the bean's bone name) with the bean's target and brush pictures; the first touch finds
/// the bone's canvas or makes one of the target picture's size.
///
/// The canvas belongs to the bone; the logic keeps a counted reference, so a bone that is given another
/// picture meanwhile cannot free it under the logic, and each touch down looks it up again when the bone
/// no longer shows it.
class Logic_1 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_1);
    void dataRefresh() override;
    /// Finds or makes the canvas, gives it the target, the brush (normal, solid) and keeps it as a result.
    void touchDown(const engine::Vec2& point) override;
    /// Paints the stroke from `previous` to `current`.
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    /// Empties the results; the painting fades to black in 0.3 s and the canvas is empty again.
    void clearResults() override;

    ScribbleArmatureNode* getCanvas() const { return canvas_.get(); }

protected:
    engine::Armature* armature_ = nullptr; // the bean's model; not retained
    engine::RefPtr<ScribbleArmatureNode> canvas_;
};

/// As Logic_1; every stroke fades away when the finger lifts.
class Logic_9 : public Logic_1 {
    TOOL_RUNTIME_CLASS(Logic_9);
    void touchEnd(const engine::Vec2& point) override;
};

class MyLogic_e1 : public Logic_1 {
    TOOL_RUNTIME_CLASS(MyLogic_e1);
    void touchEnd(const engine::Vec2& point) override;
    void clearResults() override;
};

/// Wears one bone's canvas away with the fade brush: the canvas starts with its target picture stamped in,
/// and while the finger is down the last stroke is painted again every 0.05 s. Reports "logic_begin" on
/// touch down and "logic_done" on touch end with the bean's bone name.
class Logic_2 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_2);
    /// Seconds between two paints while the finger is down.
    static constexpr float kPaintInterval = 0.05f;
    /// Key of the repeating paint on the logic.
    static constexpr const char* kPaintKey = "logic_schdule_paint";

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    /// Stores the stroke for the next paint.
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;
    /// Paints the stored stroke.
    void schdulePaint(float dt);

    ScribbleArmatureNode* getCanvas() const { return canvas_.get(); }

protected:
    engine::Vec2 previous_;
    engine::Vec2 current_;
    engine::Armature* armature_ = nullptr; // the bean's model; not retained
    engine::RefPtr<ScribbleArmatureNode> canvas_;
};

/// Paints several bones at once with the fade brush, on canvases that other logics put on them. The bean's
/// bone name lists the bones in braces; a bone that has no canvas yet is tried again at the next touch down.
/// Reports "logic_begin" and "logic_done" with the whole list text.
class Logic_11 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_11);
    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    /// Takes the canvases of the pending bones that have one, last name first.
    void addScibbleNodeByName();
    /// Appends `canvas` unless it is held already.
    void addScibbleNode(ScribbleArmatureNode* canvas);

    const engine::Vector<ScribbleArmatureNode*>& getCanvases() const { return canvases_; }
    const std::vector<std::string>& getPendingNames() const { return pending_; }

protected:
    engine::Armature* armature_ = nullptr; // the bean's model; not retained
    engine::Vector<ScribbleArmatureNode*> canvases_;
    std::vector<std::string> pending_;
};

/// As Logic_11; touch end also gives every canvas the fade brush again.
class MyLogic_11 : public Logic_11 {
    TOOL_RUNTIME_CLASS(MyLogic_11);
    void touchEnd(const engine::Vec2& point) override;
};

/// Registers every painting class (these and the make-up logics) by its name.
void registerPaintingLogics();
