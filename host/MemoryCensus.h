#pragma once

#include <cstddef>
#include <string>

namespace host {

/// What the process holds of the things a long play can leak: GL textures and their memory, the texture
/// cache's share of them, linked programs, nodes and framebuffers (the canvases of render textures).
struct MemoryCensus {
    std::size_t textures = 0;
    std::size_t textureBytes = 0;
    std::size_t cachedTextures = 0;
    std::size_t programs = 0;
    long nodes = 0;
    std::size_t canvases = 0;

    /// The figures now (render thread).
    static MemoryCensus take();
    /// "textures=T texture_mb=M cached_textures=C programs=P nodes=N canvases=F".
    std::string describe() const;
    /// The figures that are higher here than in `before`, as "textures 12 -> 14, nodes 300 -> 320"; empty
    /// when none is.
    std::string growthFrom(const MemoryCensus& before) const;
};

} // namespace host
