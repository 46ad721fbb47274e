#pragma once

#include <cstddef>

#include "engine/core/BlendFunc.h"
#include "engine/render/Quad.h"

namespace engine {

class GLProgramState;

/// Draws `quadCount` quads whose vertices are already in world coordinates. The renderer copies the quads
/// when the command is added, so the caller's array need only live for that call. Commands with the same
/// texture, program state contents, blend and projection become one draw call when they are neighbours in
/// the sorted queue or when nothing drawn between them shares a pixel with the later one (see Renderer).
struct QuadCommand {
    float globalZ = 0.0f;
    /// GL texture name for unit 0; 0 draws without one.
    unsigned int textureId = 0;
    /// Null uses the shared state of kShader_PositionTextureColor. The renderer keeps a reference until drawn.
    GLProgramState* programState = nullptr;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    const Quad* quads = nullptr;
    std::size_t quadCount = 0;

    QuadCommand() = default;
    QuadCommand(float z, unsigned int texture, GLProgramState* state, const BlendFunc& blendFunc,
                const Quad* quadArray, std::size_t count)
        : globalZ(z), textureId(texture), programState(state), blend(blendFunc), quads(quadArray),
          quadCount(count) {}
};

} // namespace engine
