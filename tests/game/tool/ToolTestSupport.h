#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "support/GLTestSupport.h"

namespace engine {
class Layer;
class RecordingAudioBackend;
} // namespace engine

class Tool;
class ToolManager;

namespace tooltest {

/// Everything the recording effects, logic and callbacks of a test report, in order.
std::vector<std::string>& journal();

/// Registers, once, the recording classes: the effects "RecDefault", "RecBefore", "RecUsing", "RecClick" and
/// "RecAfter" (each writes its phase, with " repick" when the flag is set) and the logic "RecLogic" (writes
/// "logic down", "logic move", "logic up", "logic click" and then does the base's work).
void registerRecorders();

/// A running scene with a layer on which the tool manager is registered (z 0), the fixture folder on the
/// search path and a recording audio player. The manager is released after each test.
class ToolSceneTest : public gltest::GLSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A tool of the fixture brush pictures (normal 40x40, select 60x60, use 100x40) at `at` on the layer,
    /// with the recording effects and logic in its phases unless told otherwise.
    Tool* makeTool(const engine::Vec2& at, bool recorders = true);
    /// The manager's callbacks write "begin", "move", "end", "click" and "not use" into the journal;
    /// "cancel_current_tool" writes "cancel".
    void recordCallbacks();

    engine::Layer* layer() const { return layer_; }
    ToolManager* manager() const;
    engine::RecordingAudioBackend* audio() const { return audio_; }

private:
    engine::Layer* layer_ = nullptr;
    engine::RecordingAudioBackend* audio_ = nullptr;
    std::vector<std::string> savedPaths_;
};

} // namespace tooltest
