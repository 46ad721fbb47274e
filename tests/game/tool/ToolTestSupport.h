#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "support/GLTestSupport.h"

namespace engine {
class Armature;
class Layer;
class RecordingAudioBackend;
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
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

    /// A tool of the fixture brush pictures (normal 40x40, select 60x60, use 100x40), not yet placed, with
    /// the recording effects and logic in its phases unless told otherwise.
    Tool* newTool(bool recorders = true);
    /// newTool at `at` on the layer.
    Tool* makeTool(const engine::Vec2& at, bool recorders = true);
    /// The manager's callbacks write "begin", "move", "end", "click" and "not use" into the journal;
    /// "cancel_current_tool" writes "cancel".
    void recordCallbacks();

    /// An armature on the layer at (200, 300) from the armature file text `json` registered as `name`. Its
    /// displays may name the frames "square20" (red, 20x20) and "square10" (blue, 10x10).
    engine::Armature* makeModel(const std::string& name, const char* json);
    /// The logic events go into the journal as "done NAME", "begin NAME", "move NAME" and "click NAME".
    void recordLogicEvents();

    engine::Layer* layer() const { return layer_; }
    ToolManager* manager() const;
    engine::RecordingAudioBackend* audio() const { return audio_; }

private:
    engine::Layer* layer_ = nullptr;
    engine::RecordingAudioBackend* audio_ = nullptr;
    std::vector<std::string> savedPaths_;
    bool madeModel_ = false;
};

/// True when both coordinates agree within a thousandth of a point.
bool nearPoint(const engine::Vec2& a, const engine::Vec2& b);

} // namespace tooltest

#define EXPECT_VEC_NEAR(actual, expected) EXPECT_PRED2(::tooltest::nearPoint, actual, expected)
