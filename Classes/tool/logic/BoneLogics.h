#pragma once

#include <map>
#include <string>
#include <vector>

#include "tool/logic/OperateLogic_rect.h"

/// Logics that change the model's bone pictures where the tool's response point passes, each hit bone
/// reported with "logic_done", and the plain touch relay. All hits are judged at the previous point of a
/// move, against the bone rectangles taken at the last data refresh.

/// Reveals each bone once (opacity 255) and forgets its rectangle.
class Logic_5 : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(Logic_5);
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

/// Hides every bone passed over (opacity 0) and reports it on every move.
class Logic_6 : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(Logic_6);
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

class MyLogic_e6 : public Logic_6 {
    TOOL_RUNTIME_CLASS(MyLogic_e6);
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

/// As Logic_6, then lifts the logic's particle to global z 10.
class MyLogic_6_ext : public Logic_6 {
    TOOL_RUNTIME_CLASS(MyLogic_6_ext);
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

/// As Logic_6, but only while the tool's use picture is visible.
class Logic_6_visiable : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(Logic_6_visiable);
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

/// Fades a bone in steps: on every (N + 2)th hit (one counter for all bones) a bone above the threshold
/// loses `step` of opacity, with a particle burst. The particle does not follow the tool.
class Logic_8 : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(Logic_8);
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    int getMoveCount() const { return moveCount_; }

protected:
    int moveCount_ = 0;
};

class MyLogic_8 : public Logic_8 {
    TOOL_RUNTIME_CLASS(MyLogic_8);
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

class MyLogic_8_ext : public Logic_8 {
    TOOL_RUNTIME_CLASS(MyLogic_8_ext);
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

class Logic_8_s : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(Logic_8_s);
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    int getMoveCount() const { return moveCount_; }

private:
    int moveCount_ = 0;
};

/// Hides each bone of the first name fragment once while its partner of the second fragment flashes up.
class MyLogic_2_ext : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(MyLogic_2_ext);
    void dataRefresh() override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    const std::map<std::string, std::string>& getPartners() const { return partners_; }

private:
    std::vector<std::string> fragments_;
    std::map<std::string, std::string> partners_;
};

/// Reports the bones of an exact list of names; changes nothing on the model.
class MyLogic_3 : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(MyLogic_3);
    void dataRefresh() override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
};

/// Relays the tool's touch as "logic_begin", "logic_move", "logic_done" and "logic_click".
class Logic_7 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_7);
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;
    void touchClick(const engine::Vec2& point) override;
};

/// Registers every class of this file by its name.
void registerBoneLogics();
