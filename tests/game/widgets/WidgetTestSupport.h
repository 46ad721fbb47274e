#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "support/GLTestSupport.h"

namespace engine {
class Node;
}

namespace widgettest {

/// The reward table of the widget tests: shapes 5 and 6, "pattern" 2 and 3, "diaolian" 3 and "top" 2 are
/// locked until a video unlocks them.
extern const char* const kRewardTable;

/// GLSceneTest with a resource root of the test's own (the pictures each test writes), a fresh settings
/// file, the reward table above, the 640 x 960 design area and an empty category in GameData.
class WidgetTest : public gltest::GLSceneTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The folder relative names resolve against; the scratch folder unless a test program shares one.
    virtual std::string resourceRoot() { return scratchFolder(); }

    /// A picture of `width` x `height` in one colour under the resource root, by its resource name.
    void picture(const std::string& name, int width, int height,
                 const engine::Color4B& color = engine::Color4B(200, 120, 60, 255));
    /// The badge, border and shadow pictures the widgets decorate with, and the sparkle.
    void decorPictures();

    /// The centre of `node`'s box in world points.
    static engine::Vec2 centreOf(const engine::Node* node);
    /// Runs frames for `seconds` (rounded to whole frames).
    void runFor(float seconds);

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

} // namespace widgettest
