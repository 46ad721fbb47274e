#pragma once

#include "tool/logic/OperateLogic.h"
#include "tool/logic/OperateLogic_rect.h"

/// Logics that reveal, hide or fade the bones the tool passes over, and the plain touch relay.

class Logic_5 : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(Logic_5);
};

class Logic_6 : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(Logic_6);
};

class MyLogic_6_ext : public Logic_6 {
    TOOL_RUNTIME_CLASS(MyLogic_6_ext);
};

class MyLogic_e6 : public Logic_6 {
    TOOL_RUNTIME_CLASS(MyLogic_e6);
};

class Logic_6_visiable : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(Logic_6_visiable);
};

class Logic_8 : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(Logic_8);
};

class MyLogic_8 : public Logic_8 {
    TOOL_RUNTIME_CLASS(MyLogic_8);
};

class MyLogic_8_ext : public Logic_8 {
    TOOL_RUNTIME_CLASS(MyLogic_8_ext);
};

class Logic_8_s : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(Logic_8_s);
};

class MyLogic_2_ext : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(MyLogic_2_ext);
};

class MyLogic_3 : public OperateLogic_rect {
    TOOL_RUNTIME_CLASS(MyLogic_3);
};

class Logic_7 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_7);
};

/// Registers every class of this file by its name.
void registerBoneLogics();
