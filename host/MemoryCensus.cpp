/*
 * Copies the engine's live-object counters into a plain struct, so that two moments can be
 * compared. A caller takes one census early and another later, then asks the later one for
 * growthFrom(earlier); describe prints a single census. The copy does not follow the counters
 * afterwards.
 */
#include "MemoryCensus.h"

#include <cstdio>

#include "engine/render/FrameBuffer.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace host {

MemoryCensus MemoryCensus::take() {
    MemoryCensus census;
    census.textures = engine::Texture2D::getLiveCount();
    census.textureBytes = engine::Texture2D::getLiveBytes();
    census.cachedTextures = engine::TextureCache::getInstance()->getTextureCount();
    census.programs = engine::GLProgram::getLiveCount();
    census.nodes = engine::Node::liveNodeCount();
    census.canvases = engine::FrameBuffer::getLiveCount();
    return census;
}

std::string MemoryCensus::describe() const {
    char line[256];
    // Bytes are shown in units of 1024 * 1024, so 3145728 prints as 3.0; growthFrom compares exact
    // bytes and so also reports growth too small to show here.
    std::snprintf(line, sizeof line, "textures=%zu texture_mb=%.1f cached_textures=%zu programs=%zu nodes=%ld canvases=%zu",
                  textures, static_cast<double>(textureBytes) / (1024.0 * 1024.0), cachedTextures, programs,
                  nodes, canvases);
    return line;
}

std::string MemoryCensus::growthFrom(const MemoryCensus& before) const {
    std::string grown;
    // Equal or lower figures are skipped: textures 12 to 14 with nodes 300 to 290 gives just
    // "textures 12 -> 14". The signed parameters let the size_t counts and the long node count
    // share one check.
    auto check = [&grown](const char* name, long long was, long long now) {
        if (now <= was) return;
        if (!grown.empty()) grown += ", ";
        grown += std::string(name) + " " + std::to_string(was) + " -> " + std::to_string(now);
    };
    check("textures", static_cast<long long>(before.textures), static_cast<long long>(textures));
    check("texture bytes", static_cast<long long>(before.textureBytes), static_cast<long long>(textureBytes));
    check("cached textures", static_cast<long long>(before.cachedTextures), static_cast<long long>(cachedTextures));
    check("programs", static_cast<long long>(before.programs), static_cast<long long>(programs));
    check("nodes", before.nodes, nodes);
    check("canvases", static_cast<long long>(before.canvases), static_cast<long long>(canvases));
    return grown;
}

} // namespace host
