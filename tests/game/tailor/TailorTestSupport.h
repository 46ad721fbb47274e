#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "support/GLTestSupport.h"

namespace engine {
class RecordingAudioBackend;
class Scene;
} // namespace engine

class TailorScene;

namespace tailortest {

/// The workshop on the shared headless view: the demo pack as the resource root (with the game's search
/// paths and the 640 x 960 design fit), a recording sound player, a manual wall clock that moves with the
/// frames and a settings file of the test's own. Time moves only by `run`.
class TailorTest : public gltest::GLSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Frames of kFrame seconds for `seconds`, the clock moving with them.
    void run(float seconds);
    void frame() { run(gltest::kFrame); }
    /// The effects played so far, as pack names ("sound/ui/button_next.mp3"), in order.
    std::vector<std::string> effects() const;
    /// True when an effect whose pack name is `name` was played.
    bool played(const std::string& name) const;
    void forgetSounds();

    /// Finger 1 down and up at `at` with a frame between.
    void tapAt(engine::Vec2 at);
    /// Taps the middle of `node`'s box.
    void tapNode(const engine::Node* node);
    /// Where the middle of `node`'s box is on the screen.
    static engine::Vec2 centreOf(const engine::Node* node);
    /// How many pixels of row `y` (from the bottom) between `x0` and `x1` differ from the black background.
    int paintedWidth(const std::vector<uint8_t>& screen, int y, int x0, int x1) const;

    engine::RecordingAudioBackend* audio_ = nullptr;
    engine::ManualClock clock_;

private:
    engine::ScopedClock useClock_{clock_};
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

} // namespace tailortest
