#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "support/GLTestSupport.h"

namespace periphery_test {

/// Director frames in `seconds` (rounded up), for timers that must have fired by then.
inline int framesFor(float seconds) {
    return static_cast<int>(seconds / gltest::kFrame) + 2;
}

/// The shared GL scene with a listener behind every node that counts the touches reaching it, so a test
/// can see whether a widget swallowed a touch.
class WidgetTest : public gltest::GLSceneTest {
protected:
    void SetUp() override;

    /// Touches that began and reached the listener behind all nodes.
    int behindBegan() const { return behindBegan_; }
    /// Taps `at` and checks that a widget reporting into `events` claimed and swallowed the tap, or that
    /// it reported nothing and the tap reached the listener behind.
    void expectTapClaimed(engine::Vec2 at, bool claimed, std::vector<int>& events);
    /// Two fingers (ids 1 and 2) down, moved together and so on, in one event each.
    void beganTwo(engine::Vec2 a, engine::Vec2 b);
    void movedTwo(engine::Vec2 a, engine::Vec2 b);
    void endedTwo(engine::Vec2 a, engine::Vec2 b);

private:
    int behindBegan_ = 0;
};

} // namespace periphery_test
