#include "tool/logic/EyeMaskTool.h"

TOOL_RUNTIME_DEFINE(LogicEyeMask_1);
TOOL_RUNTIME_DEFINE(DefaultEyeMask_1);
TOOL_RUNTIME_DEFINE(UsingEyeMask_1);
TOOL_RUNTIME_DEFINE(AfterEyeMask_1);

void registerEyeMaskTool() {
    TOOL_RUNTIME_REGISTER(LogicEyeMask_1);
    TOOL_RUNTIME_REGISTER(DefaultEyeMask_1);
    TOOL_RUNTIME_REGISTER(UsingEyeMask_1);
    TOOL_RUNTIME_REGISTER(AfterEyeMask_1);
}
