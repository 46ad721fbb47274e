#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/TouchInput.h"
#include "engine/ui/Widget.h"

namespace engine {
class HeadlessGLView;
class Scene;
} // namespace engine

namespace uitest {

using TouchType = engine::ui::Widget::TouchEventType;

/// Design size of the shared view (and its frame size, unless a test changes it).
constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;

/// A fixture with the director running an empty scene on the shared headless view (640x960, NO_BORDER);
/// skips when EGL is missing. Touches go in through a TouchInput with finger id 1.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const;
    engine::HeadlessGLView* view() const;
    /// Runs `count` frames of kFrame seconds.
    void frames(int count = 1);
    void press(const engine::Vec2& point);
    void move(const engine::Vec2& point);
    void release(const engine::Vec2& point);
    void cancel(const engine::Vec2& point);
    /// Presses at `from`, moves in `steps` equal steps to `to` with one frame before each, then releases
    /// there without another frame (so the release speed is the speed of the drag).
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps);

    /// A PNG of one colour in the test's scratch folder; returns its absolute path.
    std::string picture(const std::string& name, int width, int height,
                        engine::Color4B color = engine::Color4B(255, 255, 255, 255));

private:
    std::unique_ptr<engine::TouchInput> input_;
    std::string folder_;
};

/// Records touch phases a widget sends.
struct TouchRecorder {
    std::vector<TouchType> phases;
    engine::ui::Widget::TouchCallback callback() {
        return [this](engine::Ref*, TouchType type) { phases.push_back(type); };
    }
};

} // namespace uitest
