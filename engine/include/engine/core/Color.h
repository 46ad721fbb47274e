/*
 * Holds colours as plain values in three forms: opaque bytes, bytes with alpha, and floats with
 * alpha. Going from bytes to floats divides each channel by 255, and building from the opaque form
 * takes the missing alpha as a second argument.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color4B;
struct Color4F;

/// An opaque colour with byte channels.
struct Color3B {
    // A default colour here is white, while the two types with alpha default to all zeros, which
    // is transparent black.
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t rIn, uint8_t gIn, uint8_t bIn) : r(rIn), g(gIn), b(bIn) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    // Only declared here, because the type is still incomplete inside its own body.
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

/// A colour with byte channels and alpha.
struct Color4B {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t rIn, uint8_t gIn, uint8_t bIn, uint8_t aIn) : r(rIn), g(gIn), b(bIn), a(aIn) {}
    Color4B(const Color3B& c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    explicit Color4B(const Color4F& c);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, TRANSPARENT_BLACK;
};

/// A colour with float channels from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color4F() = default;
    constexpr Color4F(float rIn, float gIn, float bIn, float aIn) : r(rIn), g(gIn), b(bIn), a(aIn) {}
    explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Only the colour channels are scaled; alpha must already be 0 to 1. A red of 51 becomes 0.2,
    // while an alpha of 0.5 stays 0.5.
    Color4F(const Color3B& c, float alpha) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4F WHITE, BLACK, TRANSPARENT_BLACK;
};

} // namespace engine
