#pragma once

#include <string>
#include <vector>

#include "engine/armature/MovementBoneData.h"

namespace engine {

/// A named animation of an armature.
struct MovementData {
    std::string name;
    /// Length in frames; the last frame is shown at the end.
    int duration = 0;
    /// Frames spent blending from the previous pose into the first frame when played with the defaults.
    int durationTo = 0;
    /// How many times it plays when played with the defaults; 0 repeats forever.
    int playTimes = 1;
    /// Multiplies the armature's frame rate.
    float speed = 1.0f;
    std::vector<MovementBoneData> bones;

    /// The keyframes of `boneName`, or null when the movement leaves that bone at its setup pose.
    const MovementBoneData* findBone(const std::string& boneName) const;
};

} // namespace engine
