/*
 * Turns a stored pose into a matrix, shapes tween progress with easing curves that keep 0 at 0 and
 * 1 at 1, and looks up a bone's movement data by name.
 */
#include "engine/armature/TransformData.h"

#include <cmath>

#include "engine/armature/FrameData.h"
#include "engine/armature/MovementData.h"

namespace engine {

AffineTransform TransformData::toAffine() const {
    AffineTransform t;
    t.a = scaleX * std::cos(skewY);
    t.b = -scaleX * std::sin(skewY);
    t.c = scaleY * std::sin(skewX);
    t.d = scaleY * std::cos(skewX);
    t.tx = x;
    t.ty = y;
    return t;
}

float applyTweenEasing(TweenEasing easing, float t) {
    constexpr float kPi = 3.14159265358979f;
    switch (easing) {
        case TweenEasing::Linear:
            return t;
        case TweenEasing::QuadIn:
            return t * t;
        case TweenEasing::QuadOut:
            return t * (2.0f - t);
        case TweenEasing::QuadInOut:
            // The halves meet at t = 0.5, where 2 * 0.25 and -1 + 3 * 0.5 both give 0.5.
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case TweenEasing::SineInOut:
            return 0.5f * (1.0f - std::cos(kPi * t));
    }
    return t;
}

// Returns a pointer into bones, or null without a match.
const MovementBoneData* MovementData::findBone(const std::string& boneName) const {
    for (const MovementBoneData& bone : bones) {
        if (bone.boneName == boneName) return &bone;
    }
    return nullptr;
}

} // namespace engine
