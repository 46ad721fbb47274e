#pragma once

#include "tool/effect/Effect.h"

/// Default-phase effects: they arrange the pictures inside the tool and end by saving the origins that later phases return to. None locks the tool.

TOOL_EFFECT_CLASS(Default_1);
TOOL_EFFECT_CLASS(Default_2);
TOOL_EFFECT_CLASS(Default_3);
TOOL_EFFECT_CLASS(Default_4);
TOOL_EFFECT_CLASS(DefaultShadow_1);
TOOL_EFFECT_CLASS(DefaultShadow_3);
TOOL_EFFECT_CLASS(DefaultShadow_4);
TOOL_EFFECT_CLASS(DefaultShadow_6);
TOOL_EFFECT_CLASS(DefaultShadow_7);
TOOL_EFFECT_CLASS(DefaultShadow_8);
TOOL_EFFECT_CLASS(DefaultShadow_8_action);
TOOL_EFFECT_CLASS(DefaultShadow_4_2);
TOOL_EFFECT_CLASS(DefaultShadow_4_2_e);
TOOL_EFFECT_CLASS(DefaultShadow_4_3);
TOOL_EFFECT_CLASS(DefaultNext);
TOOL_EFFECT_CLASS(DefaultNext_Scale);
TOOL_EFFECT_CLASS(DefaultEyeMask);
TOOL_EFFECT_CLASS(DefaultBottleLogic_1);
TOOL_EFFECT_CLASS(DefaultBottleLogic_2);

/// Registers every class of this file by its name.
void registerDefaultEffects();
