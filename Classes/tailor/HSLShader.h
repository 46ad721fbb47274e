#pragma once

/// The HSL sprite's fragment stage: the texel turned in hue by "u_dH" degrees, its saturation shifted by
/// "u_dS" (a fraction, clamped to 0..1) and "u_dL" added to the colour channels. The vertex colour is not
/// used. Runs after the engine's standard sprite vertex stage.
extern const char* const HSL_Shader_C_STR;
