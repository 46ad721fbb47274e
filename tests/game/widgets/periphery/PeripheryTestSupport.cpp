/*
 * Registers a claiming touch listener at fixed priority 1, behind the scene's nodes, and uses its
 * count to tell whether a widget swallowed a tap. The two-finger helpers send fingers 1 and 2 as
 * one event per call, so a widget sees both change together.
 */
#include "PeripheryTestSupport.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"

using namespace engine;

namespace periphery_test {

void WidgetTest::SetUp() {
    gltest::GLSceneTest::SetUp();
    // A skip raised in the base SetUp ends only that function, so without this return the code
    // below would run without a scene.
    if (IsSkipped()) return;
    auto* behind = EventListenerTouchOneByOne::create();
    behind->onTouchBegan = [this](Touch*, Event*) {
        ++behindBegan_;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(behind, 1);
}

void WidgetTest::expectTapClaimed(Vec2 at, bool claimed, std::vector<int>& events) {
    SCOPED_TRACE(::testing::Message() << "tap at " << at.x << "," << at.y);
    // The count runs on through the whole test, so only its growth belongs to this tap.
    const int behindBefore = behindBegan_;
    events.clear();
    tap(at);
    EXPECT_EQ(!events.empty(), claimed);
    EXPECT_EQ(behindBegan_ - behindBefore, claimed ? 0 : 1);
}

void WidgetTest::beganTwo(Vec2 a, Vec2 b) {
    const int ids[] = {1, 2};
    const Vec2 points[] = {a, b};
    input()->touchesBegan(2, ids, points);
}

void WidgetTest::movedTwo(Vec2 a, Vec2 b) {
    const int ids[] = {1, 2};
    const Vec2 points[] = {a, b};
    input()->touchesMoved(2, ids, points);
}

void WidgetTest::endedTwo(Vec2 a, Vec2 b) {
    const int ids[] = {1, 2};
    const Vec2 points[] = {a, b};
    input()->touchesEnded(2, ids, points);
}

} // namespace periphery_test
