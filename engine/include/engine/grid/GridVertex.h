#pragma once

namespace engine {

/// A point of a grid mesh in the grid node's own space; z is in the node's units and points towards the
/// viewer.
struct GridVertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr GridVertex() = default;
    constexpr GridVertex(float xIn, float yIn, float zIn) : x(xIn), y(yIn), z(zIn) {}
    bool operator==(const GridVertex& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const GridVertex& o) const { return !(*this == o); }
};

} // namespace engine
