#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Vec2.h"
#include "engine/platform/TempDir.h"
#include "engine/scene/Scene.h"

namespace engine {
class RecordingAudioBackend;
} // namespace engine

namespace gametest {

/// True when `scene` is a T or directly holds one (the layer a scene is made of).
template <typename T>
bool holds(engine::Scene* scene) {
    if (scene == nullptr) return false;
    if (dynamic_cast<T*>(static_cast<engine::Node*>(scene)) != nullptr) return true;
    for (engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<T*>(child) != nullptr) return true;
    }
    return false;
}

/// The game's screens on a stepped frame loop: the director on a shared headless view (the test skips
/// without EGL), a manual wall clock that moves with every frame, a scratch resource root and settings
/// file, and a recording sound player. Scenes, timers and hooks are dropped after each test.
class GameSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    /// One frame: the clock moves by a frame, then the director steps.
    void frame();
    void runFor(float seconds);
    /// Runs frames until `done` holds (checked before each frame) or `limit` seconds have passed; true when
    /// it held.
    bool runUntil(const std::function<bool()>& done, float limit);
    /// Seconds of frames run since the test began.
    float elapsed() const { return frames_ * kFrame; }

    /// Runs `scene` as the first scene and lets it take the stage.
    void start(engine::Scene* scene);
    engine::Scene* running() const;
    /// True when the running scene is a T or directly holds one.
    template <typename T>
    bool runningIs() const {
        return holds<T>(running());
    }
    /// The first visible node named `name` in the running scene.
    engine::Node* findVisible(const std::string& name) const;

    /// A finger down and up at `world` (design points), one frame apart.
    void tap(const engine::Vec2& world);
    /// Taps the centre of `node`'s box.
    void tapNode(const engine::Node* node);
    /// The back key pressed and released.
    void pressBack();

    engine::ManualClock clock_;
    engine::test::TempDir assets_;
    engine::RecordingAudioBackend* audio_ = nullptr;

private:
    engine::ScopedClock useClock_{clock_};
    long frames_ = 0;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

} // namespace gametest
