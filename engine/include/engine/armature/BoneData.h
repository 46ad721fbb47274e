#pragma once

#include <string>
#include <vector>

#include "engine/armature/DisplayData.h"
#include "engine/armature/TransformData.h"

namespace engine {

/// A bone as the armature file gives it: its setup pose relative to the parent bone (or the armature),
/// its drawing order and its displays.
struct BoneData {
    std::string name;
    /// Empty for a bone directly under the armature.
    std::string parentName;
    /// The setup pose: x, y, skewX, skewY (radians), scaleX, scaleY.
    TransformData setup;
    int zOrder = 0;
    std::vector<DisplayData> displays;
    /// The display shown at the start; -1 shows none.
    int displayIndex = 0;

    // The setup pose under the names the tool code reads.
    float x() const { return setup.x; }
    float y() const { return setup.y; }
    float scaleX() const { return setup.scaleX; }
    float scaleY() const { return setup.scaleY; }
};

} // namespace engine
