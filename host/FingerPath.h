#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace host {

/// Where a finger walking a path at an even speed stands after each of `moves` equal steps: the path goes
/// from its first point through the others, and the last step ends on its last point. Empty for a path of
/// fewer than two points or no moves.
std::vector<engine::Vec2> walkEvenly(const std::vector<engine::Vec2>& path, long moves);

} // namespace host
