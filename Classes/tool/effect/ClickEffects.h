#pragma once

#include "tool/effect/Effect.h"

/// Click-phase effects: the answer to a tap. Those that animate lock the tool until their last step.

TOOL_EFFECT_CLASS(Click_1);
TOOL_EFFECT_CLASS(Click_2);
TOOL_EFFECT_CLASS(Click_3);
TOOL_EFFECT_CLASS(Click_4);
TOOL_EFFECT_CLASS(ClickShadow);
TOOL_EFFECT_CLASS(ClickShadow_1);
TOOL_EFFECT_CLASS(ClickShadow_2);
TOOL_EFFECT_CLASS(ClickShadow_3);
TOOL_EFFECT_CLASS(ClickShadow_1_1);
TOOL_EFFECT_CLASS(ClickShadow_4);
TOOL_EFFECT_CLASS(ClickShadow_8);
TOOL_EFFECT_CLASS(Click_Switch_1);
TOOL_EFFECT_CLASS(MyClick_Fish);
TOOL_EFFECT_CLASS(ClickEyeMask);
TOOL_EFFECT_CLASS(ClickBottleLogic_1);

/// Registers every class of this file by its name.
void registerClickEffects();
