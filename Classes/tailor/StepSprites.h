#pragma once

#include <string>

#include "engine/core/Rect.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

/// Small pieces the later workshop steps build their pictures with.
namespace stepsprites {

/// A sprite of `file`, or an empty one when the picture does not load (the loader names the file), so a
/// missing picture leaves a gap instead of a hole in the step.
engine::Sprite* spriteOrEmpty(const std::string& file);
/// `format` (one "%d") with `number`: "content/tailor/smooth/water_%d.png" and 2 give ".../water_2.png".
std::string numbered(const char* format, int number);
/// The node's own rectangle through its transform to the world, as an upright box.
engine::Rect worldBox(const engine::Node* node);

} // namespace stepsprites
