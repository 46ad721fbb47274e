#pragma once

#include "tool/effect/Effect.h"
#include "tool/logic/OperateLogic.h"

/// The eye-mask tool: one logic and three phase effects that lay a left and a right mask on the model's
/// eyes and take them off again.

class LogicEyeMask_1 : public OperateLogic {
    TOOL_RUNTIME_CLASS(LogicEyeMask_1);
};

class DefaultEyeMask_1 : public Effect {
    TOOL_RUNTIME_CLASS(DefaultEyeMask_1);
};

class UsingEyeMask_1 : public Effect {
    TOOL_RUNTIME_CLASS(UsingEyeMask_1);
};

class AfterEyeMask_1 : public Effect {
    TOOL_RUNTIME_CLASS(AfterEyeMask_1);
};

/// Registers the logic and its three effects by name.
void registerEyeMaskTool();
