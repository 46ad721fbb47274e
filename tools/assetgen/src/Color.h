#pragma once

#include <cstdint>

namespace assetgen {

/// A colour with straight (not premultiplied) alpha, every channel in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

/// 0xRRGGBB with an optional alpha.
constexpr Color rgb(uint32_t hex, float alpha = 1.0f) {
    return Color{static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                 static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

constexpr Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

/// Linear blend from `a` (t = 0) to `b` (t = 1).
constexpr Color mix(Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// The same colour with another alpha.
constexpr Color withAlpha(Color c, float alpha) { return Color{c.r, c.g, c.b, alpha}; }

/// Towards white (amount > 0) or towards black (amount < 0), alpha kept.
constexpr Color shade(Color c, float amount) {
    return amount >= 0.0f ? mix(c, Color{1.0f, 1.0f, 1.0f, c.a}, amount) : mix(c, Color{0.0f, 0.0f, 0.0f, c.a}, -amount);
}

}  // namespace assetgen
