#pragma once

#include <string>
#include <vector>

#include "engine/armature/FrameData.h"

namespace engine {

/// The keyframes of one bone in one movement, ordered by frame.
struct MovementBoneData {
    std::string boneName;
    std::vector<FrameData> frames;
};

} // namespace engine
