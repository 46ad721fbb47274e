#pragma once

#include "engine/core/Color.h"

namespace engine {

/// One vertex as the renderer uploads it: world position, colour (premultiplied for the standard
/// programs), texture coordinate. 24 bytes, no padding.
struct Vertex {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    Color4B color;
    float u = 0.0f, v = 0.0f;
};

static_assert(sizeof(Vertex) == 24, "the vertex layout is uploaded as is");

} // namespace engine
