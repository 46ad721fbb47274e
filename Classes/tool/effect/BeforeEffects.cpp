/*
 * Changes a tool's pictures when it is picked up: they are swapped, dimmed or set moving. Each
 * effect that acts first stops the tool's running actions, so that motion from the earlier phase
 * does not work against the new look. The changes go straight to the tool and its pictures, and
 * nothing is kept in the effect.
 */
#include "tool/effect/BeforeEffects.h"

#include "engine/action/JumpBy.h"
#include "engine/draw/Sprite.h"
#include "tool/Tool.h"
#include "tool/effect/EffectKit.h"

using engine::Vec2;
using namespace effectkit;

namespace {

/// S rises 20 points and starts swinging; U comes to the finger.
void liftAndSwing(Tool* tool) {
    tool->stopToolAction();
    hide(N(tool));
    show(S(tool));
    show(U(tool));
    riseAndSwing(tool);
    tool->moveUseToTouchPos(true);
}

} // namespace

TOOL_RUNTIME_DEFINE(BeforeEffect_None);
void BeforeEffect_None::execute(Tool*, bool) {}

TOOL_RUNTIME_DEFINE(Before_1);
void Before_1::execute(Tool* tool, bool) { liftAndSwing(tool); }

TOOL_RUNTIME_DEFINE(Before_2);
void Before_2::execute(Tool* tool, bool) { liftAndSwing(tool); }

TOOL_RUNTIME_DEFINE(BeforeEffect_3);
void BeforeEffect_3::execute(Tool* tool, bool) {
    tool->stopToolAction();
    hide(N(tool));
    show(S(tool));
    show(U(tool));
    // A zero offset keeps the two 30-point hops in place, so U ends where it started after 0.5 s.
    U(tool)->runAction(engine::JumpBy::create(0.5f, Vec2::ZERO, 30, 2));
}

TOOL_RUNTIME_DEFINE(Before_3);
void Before_3::execute(Tool* tool, bool repick) {
    tool->stopToolAction();
    // Only a touch on the tool itself dims N; startTap in the click effects brings it back to 255.
    if (!repick) N(tool)->setOpacity(150);
}

TOOL_RUNTIME_DEFINE(BeforeNext);
void BeforeNext::execute(Tool* tool, bool) {
    tool->stopToolAction();
    hide(N(tool));
    S(tool)->setOpacity(160);
    show(S(tool));
}

void registerBeforeEffects() {
    TOOL_RUNTIME_REGISTER(BeforeEffect_None);
    TOOL_RUNTIME_REGISTER(Before_1);
    TOOL_RUNTIME_REGISTER(Before_2);
    TOOL_RUNTIME_REGISTER(BeforeEffect_3);
    TOOL_RUNTIME_REGISTER(Before_3);
    TOOL_RUNTIME_REGISTER(BeforeNext);
}
