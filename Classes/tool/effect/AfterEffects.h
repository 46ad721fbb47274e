#pragma once

#include "tool/effect/Effect.h"

/// After-phase effects: the tool going back to the tray. Those that animate and lock unlock in their last
/// step; four of them do nothing while their tool is the active tool.

TOOL_EFFECT_CLASS(After_1);
TOOL_EFFECT_CLASS(After_2);
TOOL_EFFECT_CLASS(After_3);
TOOL_EFFECT_CLASS(After_4);
TOOL_EFFECT_CLASS(After_5);
TOOL_EFFECT_CLASS(After_6);
TOOL_EFFECT_CLASS(After_6_1);
TOOL_EFFECT_CLASS(After_6_1ext);
TOOL_EFFECT_CLASS(After_6_2);
TOOL_EFFECT_CLASS(AfterShadow);
TOOL_EFFECT_CLASS(AfterShadow_1);
TOOL_EFFECT_CLASS(AfterShadow_2);
TOOL_EFFECT_CLASS(AfterShadow_4);
TOOL_EFFECT_CLASS(AfterShadow_8);
TOOL_EFFECT_CLASS(AfterShadow_8_e);
TOOL_EFFECT_CLASS(AfterShadow_delay);
TOOL_EFFECT_CLASS(MyAfterShadow_4);
TOOL_EFFECT_CLASS(AfterNext);
TOOL_EFFECT_CLASS(AfterEyeMask);
TOOL_EFFECT_CLASS(AfterBottleLogic_1);

/// Registers every class of this file by its name.
void registerAfterEffects();
