#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Renderer.h"

namespace engine {
class Image;
class Node;
class Texture2D;

inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

namespace drawtest {

/// The view is 640x960 pixels with a 640x960 design: one point is one pixel.
constexpr int kWidth = 640;
constexpr int kHeight = 960;

const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kBlue(0, 0, 255, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kClear(0, 0, 0, 0);

/// A fixture with the director drawing on the shared headless view; skips when EGL is missing.
class GLTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Renderer* renderer() const;
    /// Clears the screen to `background`, draws `root` under the design projection and finishes the frame.
    void drawFrame(engine::Node* root, const engine::Color4F& background = engine::Color4F(0, 0, 0, 1));
    /// The screen pixel at (x, y) from the bottom-left.
    engine::Color4B pixel(int x, int y) const;
};

using PixelFunction = std::function<engine::Color4B(int x, int y)>;
/// A straight-alpha picture; `colorAt` gets picture coordinates with y down from the top row.
engine::Image* makeImage(int width, int height, const PixelFunction& colorAt);
/// A nearest-filtered texture of such a picture.
engine::Texture2D* makeTexture(int width, int height, const PixelFunction& colorAt);
engine::Texture2D* solidTexture(int width, int height, engine::Color4B color);
/// A picture of four equal quadrants: top-left red, top-right green, bottom-left blue, bottom-right white.
engine::Texture2D* quadrantTexture(int width, int height);
/// The colour of pixel (x, y) of an image, y down from the top row.
engine::Color4B imagePixel(const engine::Image* image, int x, int y);
/// True when every channel is within `tolerance`.
bool near(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 2);

} // namespace drawtest

#define EXPECT_COLOR_NEAR(actual, expected) \
    EXPECT_PRED3(::drawtest::near, actual, expected, 3)
