/*
 * Shades a colour layer from a start to an end colour along a direction. It replaces only the
 * corner colours; the quad, its size and its drawing come from LayerColor, and the GPU blends
 * between the corners. The node's own colour and opacity act as a tint over both ends.
 */
#include "engine/draw/LayerGradient.h"

#include <cmath>

#include "DrawSupport.h"

namespace engine {

LayerGradient* LayerGradient::create() {
    return create(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    // The default direction points down, so the start colour is at the top.
    return create(start, end, Vec2(0.0f, -1.0f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& along) {
    auto* layer = new LayerGradient();
    return detail::autoreleasedOrNull(layer, layer->initWithColor(start, end, along));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& along) {
    startColor_ = Color3B(start.r, start.g, start.b);
    endColor_ = Color3B(end.r, end.g, end.b);
    startOpacity_ = start.a;
    endOpacity_ = end.a;
    along_ = along;
    // Opaque white as the node colour multiplies by 1, so the two gradient colours show unchanged
    // until the node is tinted or faded.
    return LayerColor::initWithColor(Color4B(255, 255, 255, 255));
}

void LayerGradient::cornerColors(Color4B corners[4]) const {
    float length = along_.length();
    const float root2 = std::sqrt(2.0f);
    // A direction of length zero cannot be normalised and falls back to downwards.
    Vec2 u = length > 0.0f ? along_ / length : Vec2(0.0f, -1.0f);
    // Scaled so the projection of the box corners on the direction spans exactly -root2..root2.
    if (compressed_) u = u * (root2 / (std::fabs(u.x) + std::fabs(u.y)));
    float opacity = displayedOpacity_ / 255.0f;
    auto channel = [](uint8_t c, uint8_t node) { return c / 255.0f * (node / 255.0f); };
    Color4F s(channel(startColor_.r, displayedColor_.r), channel(startColor_.g, displayedColor_.g),
              channel(startColor_.b, displayedColor_.b), startOpacity_ / 255.0f * opacity);
    Color4F e(channel(endColor_.r, displayedColor_.r), channel(endColor_.g, displayedColor_.g),
              channel(endColor_.b, displayedColor_.b), endOpacity_ / 255.0f * opacity);
    // Corners bl, br, tl, tr in the -1..1 box; the start's weight falls off along the direction.
    const Vec2 box[4] = {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};
    for (int i = 0; i < 4; ++i) {
        // For the downward direction, compressed, the top corners project to -1.414 and get weight
        // 1, the bottom ones weight 0. Uncompressed they project to -1 and 1, giving about 0.85
        // and 0.15, so neither pure colour is reached at the corners.
        float w = 0.5f - box[i].dot(u) / (2.0f * root2);
        w = w < 0.0f ? 0.0f : (w > 1.0f ? 1.0f : w);
        Color4F c(e.r + (s.r - e.r) * w, e.g + (s.g - e.g) * w, e.b + (s.b - e.b) * w, e.a + (s.a - e.a) * w);
        // The mix is made with straight colours and multiplied by alpha afterwards, so a
        // transparent end still contributes its hue.
        corners[i] = detail::premultiplied(c);
    }
}

} // namespace engine
