#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {
class Node;
class Renderer;
class Texture2D;
} // namespace engine

namespace gridtest {

/// The shared headless view: 256 x 256 pixels with a design of the same size.
constexpr int kViewSize = 256;

/// The director on the shared headless view; skips without EGL.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Renderer* renderer() const;
    /// Clears to black, draws `root` under the design projection and finishes the frame.
    void drawFrame(engine::Node* root);
    /// Every pixel of the view, RGBA, top row first.
    std::vector<uint8_t> screen() const;
};

/// The colour of pixel (x, y), counted from the bottom-left, in a `screen()` capture.
engine::Color4B pixelOf(const std::vector<uint8_t>& screen, int x, int y);

/// An opaque picture of four quadrants (top-left red, top-right green, bottom-left blue, bottom-right
/// yellow), nearest-filtered.
engine::Texture2D* quadrantTexture(int width, int height);

} // namespace gridtest
