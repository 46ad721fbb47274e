#pragma once

// The limit the benchmarks hold our renderer against: what a renderer that knew the whole frame in advance
// would issue. Every picture sits in one texture packed at load time and the frame goes in one draw call
// with the plainest program (the texel, blended premultiplied); the vertices are still rebuilt and uploaded
// every frame, as they must be for things that move. Raw GLES2 on the context current when it is made.
#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace bench {

/// RGBA pixels, premultiplied, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

/// A vertex of the limit: x, y in pixels of the target (origin top-left, y down), u, v in the atlas.
struct LimitVertex {
    float x, y, u, v;
};

class SingleBatchLimit {
public:
    /// Builds the program, the atlas texture and the buffers on the current context, and sets the GL state
    /// (blend, viewport) for a `width` x `height` target; the context must be the limit's own from then on.
    SingleBatchLimit(int width, int height, const Picture& atlas);
    ~SingleBatchLimit();
    SingleBatchLimit(const SingleBatchLimit&) = delete;
    SingleBatchLimit& operator=(const SingleBatchLimit&) = delete;

    /// The triangles (indices into the vertices given to `draw`) of every frame from now on.
    void setIndices(const std::vector<uint16_t>& indices);
    /// Clears, uploads the vertices and draws the triangles in one call.
    void draw(const std::vector<LimitVertex>& vertices);
    /// The same with this frame's own triangles, uploaded with it.
    void draw(const std::vector<LimitVertex>& vertices, const std::vector<uint16_t>& indices);

private:
    GLuint program_ = 0, vs_ = 0, fs_ = 0;
    GLuint texture_ = 0;
    GLuint buffers_[2] = {0, 0};
    GLsizei indexCount_ = 0;
};

} // namespace bench
