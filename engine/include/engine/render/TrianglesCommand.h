#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/BlendFunc.h"
#include "engine/render/Vertex.h"

namespace engine {

class GLProgramState;

/// Draws indexed triangles (meshes, skeleton attachments) whose vertices are already in world coordinates.
/// Copied when added, like QuadCommand, and merged with neighbours under the same rules. At most 65536
/// vertices per command; every index must be below `vertexCount`.
struct TrianglesCommand {
    float globalZ = 0.0f;
    unsigned int textureId = 0;
    GLProgramState* programState = nullptr;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    const Vertex* vertices = nullptr;
    std::size_t vertexCount = 0;
    const uint16_t* indices = nullptr;
    std::size_t indexCount = 0;

    TrianglesCommand() = default;
    TrianglesCommand(float z, unsigned int texture, GLProgramState* state, const BlendFunc& blendFunc,
                     const Vertex* vertexArray, std::size_t vertexTotal, const uint16_t* indexArray,
                     std::size_t indexTotal)
        : globalZ(z), textureId(texture), programState(state), blend(blendFunc), vertices(vertexArray),
          vertexCount(vertexTotal), indices(indexArray), indexCount(indexTotal) {}
};

} // namespace engine
