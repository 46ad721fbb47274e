#pragma once

#include <string>

namespace engine {

/// The curve a timeline keyframe uses on its way to the next keyframe.
enum class Easing {
    Linear,
    /// Holds the keyframe's value until the next keyframe, then jumps.
    Constant,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};

/// The eased progress for `t` in 0..1; every curve gives 0 at 0 and 1 at 1, back and elastic overshoot.
float applyEasing(Easing easing, float t);

/// The curve named `name` as layout files spell it ("linear", "sineOut", "backInOut", ...; "easeIn",
/// "easeOut" and "easeInOut" are the quadratic ones). False for an unknown name, leaving `out` unchanged.
bool easingFromName(const std::string& name, Easing* out);

/// The file spelling of `easing`.
const char* easingName(Easing easing);

} // namespace engine
