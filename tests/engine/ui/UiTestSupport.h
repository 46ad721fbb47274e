#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"
#include "support/GLTestSupport.h"

namespace uitest {

using TouchType = engine::ui::Widget::TouchEventType;

/// Design size of the shared view (and its frame size, unless a test changes it).
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kFrame = gltest::kFrame;

/// A running empty scene on the shared view (640x960, NO_BORDER). Touches go in with finger id 1.
class UiTest : public gltest::GLSceneTest {
protected:
    UiTest() : gltest::GLSceneTest(gltest::ViewSpec{kWidth, kHeight, engine::ResolutionPolicy::NO_BORDER}) {}
    void TearDown() override;

    /// Runs `count` frames of kFrame seconds.
    void frames(int count = 1) { step(count); }
    void press(const engine::Vec2& point) { began(1, point); }
    void move(const engine::Vec2& point) { moved(1, point); }
    void release(const engine::Vec2& point) { ended(1, point); }
    void cancel(const engine::Vec2& point) { cancelled(1, point); }
    /// Presses at `from`, moves in `steps` equal steps to `to` with one frame before each, then releases
    /// there without another frame (so the release speed is the speed of the drag).
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps) {
        gltest::GLSceneTest::drag(from, to, steps);
    }

    /// A PNG of one colour in the test's scratch folder; returns its absolute path.
    std::string picture(const std::string& name, int width, int height,
                        engine::Color4B color = engine::Color4B(255, 255, 255, 255)) {
        return writePicture(name, width, height, color);
    }
};

/// Records touch phases a widget sends.
struct TouchRecorder {
    std::vector<TouchType> phases;
    engine::ui::Widget::TouchCallback callback() {
        return [this](engine::Ref*, TouchType type) { phases.push_back(type); };
    }
};

} // namespace uitest
