#include "tool/RuntimeClassList.h"

#include "tool/effect/AfterEffects.h"
#include "tool/effect/BeforeEffects.h"
#include "tool/effect/ClickEffects.h"
#include "tool/effect/DefaultEffects.h"
#include "tool/effect/Effect.h"
#include "tool/effect/UsingEffects.h"
#include "tool/logic/BoneLogics.h"
#include "tool/logic/BubbleLogics.h"
#include "tool/logic/EyeMaskTool.h"
#include "tool/logic/OperateLogic.h"
#include "tool/logic/OperateLogic_rect.h"
#include "tool/logic/PaintingLogics.h"

namespace {

void registerBases() {
    TOOL_RUNTIME_REGISTER(Effect);
    TOOL_RUNTIME_REGISTER(OperateLogic);
    TOOL_RUNTIME_REGISTER(OperateLogic_rect);
}

// The one place the classes are registered: an explicit list in this file, run by its one static
// initialiser while the library loads, rather than one static object per class that a linker could drop.
[[maybe_unused]] const bool kRegistered = (registerToolRuntimeClasses(), true);

} // namespace

void registerToolRuntimeClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    registerBases();
    registerDefaultEffects();
    registerBeforeEffects();
    registerUsingEffects();
    registerClickEffects();
    registerAfterEffects();
    registerPaintingLogics();
    registerBubbleLogics();
    registerBoneLogics();
    registerEyeMaskTool();
}
