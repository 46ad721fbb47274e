#pragma once

#include "engine/render/Vertex.h"

namespace engine {

/// Four corners of a textured rectangle, drawn as the triangles (tl, bl, tr) and (br, tr, bl).
struct Quad {
    Vertex tl, bl, tr, br;
};

} // namespace engine
