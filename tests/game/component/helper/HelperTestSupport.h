#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchInput.h"
#include "support/GLTestSupport.h"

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

using gltest::imagePixel;
using gltest::kBlue;
using gltest::kClear;
using gltest::kGreen;
using gltest::kRed;
using gltest::kWhite;
using gltest::near;
using gltest::quadrantTexture;
using gltest::solidTexture;

} // namespace helpertest

