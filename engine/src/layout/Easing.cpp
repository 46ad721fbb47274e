/*
 * Turns linear progress from 0 to 1 into eased progress and maps curves to and from their names.
 * Most curves are written once, as an "in" or an "out" form, and the others are derived by
 * mirroring or by joining two halves. applyEasing fixes the ends, so the formulas need not hit 0
 * and 1 exactly.
 */
#include "engine/layout/Easing.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kOvershoot = 1.70158f;       // back curves go about 10% past the end
constexpr float kElasticPeriod = 0.3f;

float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// A sine wave around 1 that dies away exponentially. The shift by a quarter period makes it start
// at -1 + 1 = 0; near the end it is still about 0.0005 off.
float elasticOut(float t) {
    return std::pow(2.0f, -10.0f * t) * std::sin((t - kElasticPeriod / 4.0f) * 2.0f * kPi / kElasticPeriod) + 1.0f;
}

// The in-out form of a curve given by its "in" half: the first half speeds up, the second mirrors it.
template <typename In>
float inOut(float t, In in) {
    // Each half runs the curve at double speed and half height. For quadIn, 0.25 gives 0.125 and
    // 0.75 gives 0.875.
    return t < 0.5f ? in(t * 2.0f) / 2.0f : 1.0f - in((1.0f - t) * 2.0f) / 2.0f;
}

// The "in" form of a curve given by its "out" one.
template <typename Out>
float mirrored(float t, Out out) {
    // The curve turned by half a turn around its middle, so it works in both directions. For
    // quadIn, 0.25 gives 1 - 0.5625 = 0.4375.
    return 1.0f - out(1.0f - t);
}

float quadIn(float t) { return t * t; }
float cubicIn(float t) { return t * t * t; }
float sineIn(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
// Starts at about 0.001 rather than 0.
float expoIn(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
// Dips below zero first: t = 0.5 gives about -0.088.
float backIn(float t) { return t * t * ((kOvershoot + 1.0f) * t - kOvershoot); }
float elasticIn(float t) { return mirrored(t, elasticOut); }
float bounceIn(float t) { return mirrored(t, bounceOut); }

float curve(Easing easing, float t) {
    switch (easing) {
    case Easing::Linear: return t;
    // Holds the start value for the whole interval; the jump to 1 comes from applyEasing.
    case Easing::Constant: return 0.0f;
    case Easing::QuadIn: return quadIn(t);
    case Easing::QuadOut: return mirrored(t, quadIn);
    case Easing::QuadInOut: return inOut(t, quadIn);
    case Easing::CubicIn: return cubicIn(t);
    case Easing::CubicOut: return mirrored(t, cubicIn);
    case Easing::CubicInOut: return inOut(t, cubicIn);
    case Easing::SineIn: return sineIn(t);
    case Easing::SineOut: return std::sin(t * kPi / 2.0f);
    case Easing::SineInOut: return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Easing::ExpoIn: return expoIn(t);
    case Easing::ExpoOut: return mirrored(t, expoIn);
    case Easing::ExpoInOut: return inOut(t, expoIn);
    case Easing::BackIn: return backIn(t);
    case Easing::BackOut: return mirrored(t, backIn);
    case Easing::BackInOut: return inOut(t, backIn);
    case Easing::ElasticIn: return elasticIn(t);
    case Easing::ElasticOut: return elasticOut(t);
    case Easing::ElasticInOut: return inOut(t, elasticIn);
    case Easing::BounceIn: return bounceIn(t);
    case Easing::BounceOut: return bounceOut(t);
    case Easing::BounceInOut: return inOut(t, bounceIn);
    }
    // Reached only by a value outside the enumeration, which is treated as linear.
    return t;
}

struct NamedEasing {
    const char* name;
    Easing easing;
};

// The first spelling of each curve is the one easingName gives back.
constexpr NamedEasing kNames[] = {
    {"linear", Easing::Linear},         {"constant", Easing::Constant},
    {"quadIn", Easing::QuadIn},         {"quadOut", Easing::QuadOut},
    {"quadInOut", Easing::QuadInOut},   {"easeIn", Easing::QuadIn},
    {"easeOut", Easing::QuadOut},       {"easeInOut", Easing::QuadInOut},
    {"cubicIn", Easing::CubicIn},       {"cubicOut", Easing::CubicOut},
    {"cubicInOut", Easing::CubicInOut}, {"sineIn", Easing::SineIn},
    {"sineOut", Easing::SineOut},       {"sineInOut", Easing::SineInOut},
    {"expoIn", Easing::ExpoIn},         {"expoOut", Easing::ExpoOut},
    {"expoInOut", Easing::ExpoInOut},   {"backIn", Easing::BackIn},
    {"backOut", Easing::BackOut},       {"backInOut", Easing::BackInOut},
    {"elasticIn", Easing::ElasticIn},   {"elasticOut", Easing::ElasticOut},
    {"elasticInOut", Easing::ElasticInOut}, {"bounceIn", Easing::BounceIn},
    {"bounceOut", Easing::BounceOut},   {"bounceInOut", Easing::BounceInOut},
};

} // namespace

// Progress outside the range is held at the ends, but between them back and elastic curves may
// return less than 0 or more than 1, so callers with a limited range must clamp the result.
float applyEasing(Easing easing, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return curve(easing, t);
}

// The match is case-sensitive, and *out keeps its value when the name is unknown.
bool easingFromName(const std::string& name, Easing* out) {
    for (const NamedEasing& entry : kNames) {
        if (name == entry.name) {
            *out = entry.easing;
            return true;
        }
    }
    return false;
}

// An alias does not survive a round trip: "easeIn" is read as QuadIn and comes back as "quadIn".
const char* easingName(Easing easing) {
    for (const NamedEasing& entry : kNames) {
        if (entry.easing == easing) return entry.name;
    }
    return "linear";
}

} // namespace engine
