#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace layouttest {

/// The fixtures folder as the resource root (with the game's "ui" and "sound" search paths), a running
/// scene on a clean director and a recording audio backend.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `count` frames of `dt` seconds.
    void frames(int count, float dt);

    engine::Director* director = engine::Director::getInstance();
    engine::RefPtr<engine::Scene> scene;
    engine::RecordingAudioBackend* audio = nullptr; // owned by the audio engine

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

/// A headless GL view on the director for the whole program, for tests whose widgets load pictures;
/// null (and the test should skip) when EGL is missing.
bool haveGL();

} // namespace layouttest
