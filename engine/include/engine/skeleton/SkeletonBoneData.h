#pragma once

#include <string>

namespace engine {

/// A bone's setup pose relative to its parent: position, counter-clockwise rotation in degrees, scale.
struct SkeletonBoneData {
    std::string name;
    int index = 0;
    /// Index of the parent bone, -1 for the root; parents come before their children.
    int parent = -1;
    float length = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

} // namespace engine
