#pragma once

#include "engine/core/Vec2.h"

namespace engine {

/// A cubic curve from the node's position: two control points and the end.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

} // namespace engine
