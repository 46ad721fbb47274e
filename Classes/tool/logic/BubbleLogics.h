#pragma once

#include "tool/logic/PaintingLogics.h"
#include "tool/logic/OperateLogic.h"

/// Logics that blow bubbles over the model and pop them again.

class Logic_3 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_3);
};

class Logic_1_ext : public Logic_3 {
    TOOL_RUNTIME_CLASS(Logic_1_ext);
};

class Logic_5_ext : public Logic_3 {
    TOOL_RUNTIME_CLASS(Logic_5_ext);
};

class MyLogic_1 : public Logic_3 {
    TOOL_RUNTIME_CLASS(MyLogic_1);
};

class MyLogic_5 : public Logic_3 {
    TOOL_RUNTIME_CLASS(MyLogic_5);
};

class Logic_4 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_4);
};

class MyLogic_e4 : public Logic_4 {
    TOOL_RUNTIME_CLASS(MyLogic_e4);
};

class Logic_2_ext : public Logic_2 {
    TOOL_RUNTIME_CLASS(Logic_2_ext);
};

class MyLogic_2 : public Logic_2 {
    TOOL_RUNTIME_CLASS(MyLogic_2);
};

/// Registers every class of this file by its name.
void registerBubbleLogics();
