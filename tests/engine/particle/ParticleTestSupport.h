#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Color.h"

namespace engine {
class Node;
class Renderer;
} // namespace engine

namespace particletest {

/// The shared headless view: 256 x 256 pixels with a design of the same size.
constexpr int kViewSize = 256;

/// The director on the shared headless view, resources found in the fixture folder; skips without EGL.
class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Renderer* renderer() const;
    /// Steps the director `frames` times by `dt` seconds.
    void stepFrames(int frames, float dt = 1.0f / 60.0f);
    /// Clears to black, draws `root` under the design projection and finishes the frame.
    void drawFrame(engine::Node* root);
    engine::Color4B pixel(int x, int y) const;
};

} // namespace particletest
