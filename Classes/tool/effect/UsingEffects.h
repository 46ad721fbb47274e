#pragma once

#include "tool/effect/Effect.h"

/// Using-phase effects: the look of a tool in the player's hand. None locks the tool; four of them make
/// it the active tool, which stays in the hand between touches.

TOOL_EFFECT_CLASS(Using_1);
TOOL_EFFECT_CLASS(Using_2);
TOOL_EFFECT_CLASS(Using_3);
TOOL_EFFECT_CLASS(Using_4);
TOOL_EFFECT_CLASS(Using_5);
TOOL_EFFECT_CLASS(Using_6);
TOOL_EFFECT_CLASS(UsingShadow);
TOOL_EFFECT_CLASS(UsingShadow_3);
TOOL_EFFECT_CLASS(UsingShadow_4);
TOOL_EFFECT_CLASS(UsingShadow_5);
TOOL_EFFECT_CLASS(UsingShadow_6);
TOOL_EFFECT_CLASS(UsingShadow_7);
TOOL_EFFECT_CLASS(UsingShadow_8);
TOOL_EFFECT_CLASS(UsingShadow_9);
TOOL_EFFECT_CLASS(UsingShadow_10);
TOOL_EFFECT_CLASS(UsingShadow_11);
TOOL_EFFECT_CLASS(UsingShadow_Stone);
TOOL_EFFECT_CLASS(UsingShadow_3_d);
TOOL_EFFECT_CLASS(UsingShadow_5_Lashes);
TOOL_EFFECT_CLASS(UsingShadow_6_ext);
TOOL_EFFECT_CLASS(UsingShadow_7_ext);
TOOL_EFFECT_CLASS(UsingShadow_8_e);
TOOL_EFFECT_CLASS(UsingShadow_8_ex);
TOOL_EFFECT_CLASS(UsingShadow_8_ext);
TOOL_EFFECT_CLASS(UsingShadow_10_ext);
TOOL_EFFECT_CLASS(UsingEyeMask);
TOOL_EFFECT_CLASS(UsingBottleLogic_1);

/// Registers every class of this file by its name.
void registerUsingEffects();
