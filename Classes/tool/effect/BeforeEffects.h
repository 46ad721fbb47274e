#pragma once

#include "tool/effect/Effect.h"

/// Before-phase effects: the look of a tool just picked up. None locks the tool.

TOOL_EFFECT_CLASS(BeforeEffect_None);
TOOL_EFFECT_CLASS(Before_1);
TOOL_EFFECT_CLASS(Before_2);
TOOL_EFFECT_CLASS(Before_3);
TOOL_EFFECT_CLASS(BeforeEffect_3);
TOOL_EFFECT_CLASS(BeforeNext);

/// Registers every class of this file by its name.
void registerBeforeEffects();
