#pragma once

#include <cstdint>
#include <string>

#include "engine/armature/TransformData.h"

namespace engine {

/// How a keyframe eases towards the next one.
enum class TweenEasing { Linear, QuadIn, QuadOut, QuadInOut, SineInOut };

/// One keyframe of one bone in a movement. Positions and skews add to the bone's setup pose, scales
/// multiply it. A key holds until the next one when `tween` is off; display index, z order and events take
/// effect at the key itself.
struct FrameData {
    int frame = 0;
    TransformData offset;
    uint8_t opacity = 255;
    bool hasDisplayIndex = false;
    int displayIndex = 0;
    bool hasZOrder = false;
    int zOrder = 0;
    bool tween = true;
    TweenEasing easing = TweenEasing::Linear;
    /// A frame event sent when playback reaches this key; empty for none.
    std::string event;
};

/// The eased progress for `t` from 0 to 1.
float applyTweenEasing(TweenEasing easing, float t);

} // namespace engine
