#pragma once

#include "tool/logic/OperateLogic.h"

/// Logics that paint the model's bones with the tool's brush.

class Logic_1 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_1);
};

class Logic_9 : public Logic_1 {
    TOOL_RUNTIME_CLASS(Logic_9);
};

class MyLogic_e1 : public Logic_1 {
    TOOL_RUNTIME_CLASS(MyLogic_e1);
};

class Logic_2 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_2);
};

class Logic_MakeUp : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_MakeUp);
};

class Logic_10 : public Logic_MakeUp {
    TOOL_RUNTIME_CLASS(Logic_10);
};

class Logic_12 : public Logic_10 {
    TOOL_RUNTIME_CLASS(Logic_12);
};

class MyLogic_4 : public Logic_10 {
    TOOL_RUNTIME_CLASS(MyLogic_4);
};

class MyLogic_4_ext : public MyLogic_4 {
    TOOL_RUNTIME_CLASS(MyLogic_4_ext);
};

class MyLogic_4_ex : public Logic_10 {
    TOOL_RUNTIME_CLASS(MyLogic_4_ex);
};

class MyLogic_4_s : public Logic_10 {
    TOOL_RUNTIME_CLASS(MyLogic_4_s);
};

class MyLogic_4_s_alpha : public Logic_10 {
    TOOL_RUNTIME_CLASS(MyLogic_4_s_alpha);
};

class Mylogic_10_1_eff : public Logic_10 {
    TOOL_RUNTIME_CLASS(Mylogic_10_1_eff);
};

class Logic_11 : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_11);
};

class MyLogic_11 : public Logic_11 {
    TOOL_RUNTIME_CLASS(MyLogic_11);
};

/// Registers every class of this file by its name.
void registerPaintingLogics();
