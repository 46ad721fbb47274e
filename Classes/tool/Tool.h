#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vector.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "tool/ToolBean.h"

namespace engine {
class Event;
class Sprite;
} // namespace engine

class OperateLogic;

/// One draggable tool: a normal picture (z 10), a select picture (z 20) and a use picture (z 30) stacked at
/// its centre, points given as fractions of the use picture, one effect index per phase, a logic and the
/// data it works on. The tool manager drives it; the phase effects animate its pictures.
class Tool : public engine::Node {
public:
    /// Local z-orders of the three pictures; extra hit children are tested in the bands between them.
    static constexpr int kNormalZ = 10;
    static constexpr int kSelectZ = 20;
    static constexpr int kUseZ = 30;

    /// A tool of the three pictures (select and use may be empty); null when `normal` is empty.
    static Tool* create(const std::string& normal, const std::string& select, const std::string& use);
    /// False, with "normal image shold not be nullptr!", when `normal` is empty.
    bool initTool(const std::string& normal, const std::string& select, const std::string& use);

    engine::Sprite* getNormalSprite() const { return normal_; }
    engine::Sprite* getSelectSprite() const { return select_; }
    engine::Sprite* getUseSprite() const { return use_; }

    /// Remembers where the three pictures stand now; effects move them back there.
    void saveOriginPos();
    const engine::Vec2& getOriginDefault() const { return originDefault_; }
    const engine::Vec2& getOriginSelect() const { return originSelect_; }
    const engine::Vec2& getOriginUse() const { return originUse_; }
    /// Stops every action of the tool and of its three pictures.
    void stopToolAction();
    /// With a current touch, brings the use picture under it (by a 0.3 s move when `animated`).
    void moveUseToTouchPos(bool animated);
    /// Adds `child` at its own z-order; with `track` it also takes part in the hit test (once).
    void addSlefChild(engine::Node* child, bool track);

    engine::Touch* getCurrentTouch() const { return currentTouch_.get(); }
    void setCurrentTouch(engine::Touch* touch) { currentTouch_ = touch; }
    bool isActionLock() const { return actionLock_; }
    void setActionLock(bool lock) { actionLock_ = lock; }

    /// The use picture's anchor: the point of it that sits under the finger.
    void setDragPoint(const engine::Vec2& point);
    const engine::Vec2& getDragPoint() const { return dragPoint_; }
    /// Where the tool acts: the point handed to its logic.
    void setResponsePoint(const engine::Vec2& point) { responsePoint_ = point; }
    const engine::Vec2& getResponsePoint() const { return responsePoint_; }
    /// Where the logic shows its particle.
    void setActionPoint(const engine::Vec2& point) { actionPoint_ = point; }
    const engine::Vec2& getActionPoint() const { return actionPoint_; }
    /// World positions of the action and response points (fractions of the use picture).
    engine::Vec2 getActionPos() const;
    engine::Vec2 getReponsePos() const;

    /// An empty tag is stored as "tag".
    void setToolTag(const std::string& tag) { toolTag_ = tag.empty() ? "tag" : tag; }
    const std::string& getToolTag() const { return toolTag_; }

    int getDefaultState() const { return defaultState_; }
    void setDefaultState(int index) { defaultState_ = index; }
    int getBeforeState() const { return beforeState_; }
    void setBeforeState(int index) { beforeState_ = index; }
    int getUsingState() const { return usingState_; }
    void setUsingState(int index) { usingState_ = index; }
    int getAfterState() const { return afterState_; }
    void setAfterState(int index) { afterState_ = index; }
    int getClickState() const { return clickState_; }
    void setClickState(int index) { clickState_ = index; }
    int getLogicCode() const { return logicCode_; }
    void setLogicCode(int code) { logicCode_ = code; }

    OperateLogic* getLogic() const { return logic_.get(); }
    /// A fresh logic of the manager's logic list at `code`; the old one stays when none comes back.
    void refreshLogic(int code);
    /// Copies the data into the tool and hands the tool's own copy to its logic.
    void setLogicData(const ToolBean& bean);
    const ToolBean& getToolBean() const { return bean_; }

    /// True when a visible picture of the tool (or a tracked extra child) lies under the touch.
    bool isTouchTool(engine::Touch* touch) const;
    /// True when the box at the node's world origin with its content size (no scale or turn) holds `point`.
    static bool isInNode(const engine::Node* node, const engine::Vec2& point);

    /// The tool's share of a touch, called by the tool manager.
    bool toolTouchBegin(engine::Touch* touch, engine::Event* event);
    void toolTouchMove(engine::Touch* touch, engine::Event* event);
    void toolTouchEnd(engine::Touch* touch, engine::Event* event);

    /// Forward a phase of the touch to the logic at the response point.
    void executeLogicDown();
    void executeLogicMove(engine::Touch* touch);
    void executeLogicUp();
    void executeLogicClick();

    void onPressStateChangedToPressed();
    void onPressStateChangedToNormal();

protected:
    Tool() = default;
    ~Tool() override;

private:
    engine::Vec2 useToWorld(const engine::Vec2& fraction) const;
    bool hitsExtraChild(int aboveZ, int belowZ, const engine::Vec2& point) const;
    bool isVisibleOnStage() const;

    engine::Sprite* normal_ = nullptr; // children: owned by the scene graph
    engine::Sprite* select_ = nullptr;
    engine::Sprite* use_ = nullptr;
    engine::Vec2 originDefault_, originSelect_, originUse_;
    engine::Vector<engine::Node*> extraHitChildren_; // children too, retained so the list never dangles
    engine::RefPtr<engine::Touch> currentTouch_;
    bool actionLock_ = false;
    engine::Vec2 dragPoint_;
    engine::Vec2 responsePoint_{0.5f, 0.5f};
    engine::Vec2 actionPoint_;
    std::string toolTag_;
    int defaultState_ = 0, beforeState_ = 0, usingState_ = 0, afterState_ = 0, clickState_ = 0;
    int logicCode_ = 0;
    engine::RefPtr<OperateLogic> logic_;
    ToolBean bean_;
};
