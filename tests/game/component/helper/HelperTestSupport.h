#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchInput.h"

namespace engine {
class Image;
class Node;
class Texture2D;

inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

namespace helpertest {

constexpr float kFrame = 1.0f / 60.0f;

/// A running 640x960 scene, fingers to touch it with, and a listener behind every node that counts the
/// touches reaching it.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void began(int id, engine::Vec2 at) { input_->touchesBegan(1, &id, &at); }
    void moved(int id, engine::Vec2 at) { input_->touchesMoved(1, &id, &at); }
    void ended(int id, engine::Vec2 at) { input_->touchesEnded(1, &id, &at); }
    void cancelled(int id, engine::Vec2 at) { input_->touchesCancelled(1, &id, &at); }
    void tap(engine::Vec2 at) {
        began(1, at);
        ended(1, at);
    }
    /// Runs `frames` frames of 1/60 s.
    void step(int frames = 1);

    /// A plain node with origin anchoring (box = position + size) added to `parent` (the scene when null).
    engine::Node* box(engine::Vec2 position, engine::Size size, engine::Node* parent = nullptr);

    engine::Scene* scene() const { return scene_.get(); }

    engine::RefPtr<engine::Scene> scene_;
    std::unique_ptr<engine::TouchInput> input_;
    int behindBegan_ = 0; // touches that began and reached the listener behind all nodes
};

/// SceneTest with the director drawing on a shared headless 640x960 view; skips when EGL is missing.
class GLSceneTest : public SceneTest {
protected:
    void SetUp() override;
};

/// A nearest-filtered texture: top-left quadrant red, top-right green, bottom-left blue, bottom-right white.
engine::Texture2D* quadrantTexture(int width, int height);
/// A nearest-filtered texture of one colour.
engine::Texture2D* solidTexture(int width, int height, engine::Color4B color);
/// Pixel (x, y) of an image, y down from the top row.
engine::Color4B imagePixel(const engine::Image* image, int x, int y);
bool near(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 3);

const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kBlue(0, 0, 255, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kClear(0, 0, 0, 0);

} // namespace helpertest

#define EXPECT_COLOR_NEAR(actual, expected) EXPECT_PRED3(::helpertest::near, actual, expected, 3)
