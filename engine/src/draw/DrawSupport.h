#pragma once

// Small helpers shared by the drawing nodes' sources.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Mat4.h"
#include "engine/render/Vertex.h"

namespace engine::detail {

/// The node autoreleased when `initialised`, else released (deleting it) and null.
template <typename T>
T* autoreleasedOrNull(T* node, bool initialised) {
    if (!initialised) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

/// A vertex colour for the standard programs: rgb times opacity when the texels are premultiplied.
inline Color4B vertexColor(const Color3B& color, uint8_t opacity, bool premultiply) {
    if (!premultiply) return Color4B(color.r, color.g, color.b, opacity);
    auto mul = [opacity](uint8_t c) { return static_cast<uint8_t>((c * opacity + 127) / 255); };
    return Color4B(mul(color.r), mul(color.g), mul(color.b), opacity);
}

/// A straight colour with float channels, premultiplied into bytes.
inline Color4B premultiplied(const Color4F& c) {
    auto byte = [](float v) {
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    };
    return Color4B(byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(c.a));
}

/// Moves a vertex from node to world coordinates; the node transforms are affine in x and y.
inline void toWorld(const Mat4& t, Vertex& v) {
    const float* m = t.m;
    float x = v.x, y = v.y, z = v.z;
    v.x = m[0] * x + m[4] * y + m[8] * z + m[12];
    v.y = m[1] * x + m[5] * y + m[9] * z + m[13];
    v.z = m[2] * x + m[6] * y + m[10] * z + m[14];
}

} // namespace engine::detail
