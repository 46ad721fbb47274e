#pragma once

#include <string>

#include "engine/armature/TransformData.h"

namespace engine {

/// One display a bone can show, as the armature file gives it.
struct DisplayData {
    enum class Type { Image, Empty };

    Type type = Type::Image;
    /// The picture: a sprite frame name of SpriteFrameCache, else a file beside the armature file, else a
    /// file found through the search paths. Empty for Type::Empty.
    std::string name;
    /// The picture's place in the bone's space; the picture is centred on (x, y).
    TransformData skin;
};

} // namespace engine
