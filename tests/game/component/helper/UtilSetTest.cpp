/*
 * Tests UtilSet's screen lock, delayed calls, random numbers, dates and scene capture. The
 * scene-based tests add nodes to the running scene, step frames and send taps, while the tests
 * that depend on the time put a manual clock in place so that results repeat. The delay tests
 * share a counter that shadows the one inside UtilSet and runs on from test to test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HelperTestSupport.h"
#include "component/helper/UtilSet.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using namespace engine;
using namespace helpertest;

namespace {

UtilSet* util() {
    return UtilSet::getInstance();
}

// Every delayInvoked of this program goes through here, so the run-wide key counter is known.
long delayCalls = 0;
// Returns the key UtilSet is expected to have used. A direct call to delayInvoked elsewhere in
// this program would put the two counters out of step, and the isScheduled checks would then ask
// for the wrong key.
std::string delayed(float seconds, const std::function<void(float)>& callback) {
    util()->delayInvoked(seconds, callback);
    return "di_key" + std::to_string(delayCalls++);
}

int lockLayers(Scene* scene) {
    int count = 0;
    for (Node* child : scene->getChildren()) count += child->getTag() == UtilSet::kLockTag;
    return count;
}

using UtilLockTest = SceneTest;

TEST_F(UtilLockTest, LocksStackAndEachNeedsItsUnlock) {
    Node* button = box(Vec2(0, 0), Size(640, 960));
    int pressed = 0;
    NodeHelper::getInstance()->addNodeEvent(
        button, [&pressed](NodeHelper::_EventParams p) { pressed += p.isTouchBegan(); });

    util()->lockScreen();
    util()->lockScreen();
    EXPECT_EQ(lockLayers(scene()), 2);
    EXPECT_EQ(scene()->getChildByTag(UtilSet::kLockTag)->getLocalZOrder(), UtilSet::kLockZ);

    util()->unlockScreen();
    tap(Vec2(320, 480));
    tap(Vec2(639, 959)); // a corner
    tap(Vec2(-50, -50)); // even off the visible area
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(behindBegan_, 0);

    util()->unlockScreen();
    EXPECT_EQ(lockLayers(scene()), 0);
    tap(Vec2(320, 480));
    EXPECT_EQ(pressed, 1);
    util()->unlockScreen(); // none left: nothing happens
}

TEST_F(UtilLockTest, LocksGoWithTheirScene) {
    util()->lockScreen();
    RefPtr<Scene> next = Scene::create();
    Director::getInstance()->replaceScene(next.get());
    // The replacement takes effect with the next frame; the lock was a child of the old scene and
    // goes with it.
    step();
    EXPECT_EQ(lockLayers(next.get()), 0);
    tap(Vec2(320, 480));
    EXPECT_EQ(behindBegan_, 1);
}

using UtilDelayTest = SceneTest;

TEST_F(UtilDelayTest, KeysCountUpAndEachDelayRunsOnce) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    std::vector<float> elapsed;
    std::string first = delayed(0.25f, [&elapsed](float dt) { elapsed.push_back(dt); });
    std::string second = delayed(0.25f, [&elapsed](float dt) { elapsed.push_back(dt); });
    EXPECT_NE(first, second);
    EXPECT_TRUE(scheduler->isScheduled(first, util()));
    EXPECT_TRUE(scheduler->isScheduled(second, util()));

    // 0.25 s is not reached after 14 steps and has passed after 16. The callback gets the time
    // waited, near 0.25, and not the length of a frame.
    step(14);
    EXPECT_TRUE(elapsed.empty());
    step(2);
    ASSERT_EQ(elapsed.size(), 2u) << "two delays of the same length both run";
    EXPECT_NEAR(elapsed[0], 0.25f, 1e-4f);
    step(30);
    EXPECT_EQ(elapsed.size(), 2u);
    EXPECT_FALSE(scheduler->isScheduled(first, util()));
}

// The literal di_key0 can be checked only when this test made the first call, so that check is
// conditional. The callback captures nothing, as it may still be pending when the test ends.
TEST_F(UtilDelayTest, TheFirstKeyOfTheRunIsDiKey0) {
    // Whichever test runs first made the first call; the counter never skips.
    std::string key = delayed(1.0f, [](float) {});
    EXPECT_TRUE(Director::getInstance()->getScheduler()->isScheduled(key, util()));
    if (delayCalls == 1) {
        EXPECT_EQ(key, "di_key0");
    }
}

TEST(UtilSetRandomTest, NumbersWithoutRepeats) {
    std::vector<int> out{42};
    util()->randomNotRepeat(1, 5, 5, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0], 42) << "appends, keeps what was there";
    std::vector<int> drawn(out.begin() + 1, out.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5}));

    out.clear();
    util()->randomNotRepeat(1, 5, 0, out);
    EXPECT_TRUE(out.empty());

    // More than the range holds: the whole range once, nothing twice.
    util()->randomNotRepeat(10, 12, 7, out);
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<int>{10, 11, 12}));

    LogCapture log;
    out.clear();
    // The bounds are the wrong way round: the call logs this and then draws from 1 to 3.
    util()->randomNotRepeat(3, 1, 3, out);
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(log.contains("最小值大于最大值错误"));
}

TEST(UtilSetRandomTest, SeededDrawsFollowTheClocksMicroseconds) {
    ManualClock clock(1700000000);
    ScopedClock scoped(clock);
    clock.setWallTime(1700000000, 123456);
    int a = util()->randomNum(0, 1000000);
    float f = util()->randomFNum(0.0f, 100.0f, 2);
    // The values below match although the seconds differ and other draws came between, so the
    // generator is seeded again from the microseconds. Within one microsecond, equal calls give
    // equal numbers.
    clock.setWallTime(1700000999, 123456); // other seconds, same microseconds
    EXPECT_EQ(util()->randomNum(0, 1000000), a);
    EXPECT_EQ(util()->randomFNum(0.0f, 100.0f, 2), f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LE(f, 100.0f);

    for (int i = 0; i < 50; ++i) {
        int v = util()->random(-2, 2);
        EXPECT_TRUE(v >= -2 && v <= 2);
    }
    EXPECT_EQ(util()->random(6, 6), 6);
}

TEST(UtilSetDateTest, SharesTheNodeHelpersCalendar) {
    ManualClock clock(1704038400, 0); // 2024-01-01 00:00 at UTC+8
    ScopedClock scoped(clock);
    UtilSet::kDate now = util()->currentTimeDate();
    EXPECT_EQ(now.year, 2024);
    EXPECT_EQ(now.month, 1);
    EXPECT_EQ(now.day, 1);
    EXPECT_EQ(util()->getCurrentTimeFormat("%d.%d.%d %d"), "2024.1.1 0");
    // Days from 1970-01-01 to 2024-01-01: 54 years of 365 days make 19710, and the 13 leap days
    // from 1972 to 2020 bring it to 19723.
    EXPECT_EQ(util()->absDay(now) - util()->absDay(util()->convertToDate(0, 8)), 19723);
    EXPECT_EQ(util()->split("a|b", "|"), (std::vector<std::string>{"a", "b"}));
}

using UtilPictureTest = GLSceneTest;

TEST_F(UtilPictureTest, CaptureScalesByTheLargerRatio) {
    LayerColor* red = LayerColor::create(kRed, 100, 100);
    red->setPosition(30, 40);
    scene()->addChild(red);
    // 320x240: ratios 0.5 and 0.25, so the layer is drawn 50x50 around the picture's centre (160, 120).
    RefPtr<RenderTexture> picture = util()->captureScreen({red}, Size(320, 240));
    ASSERT_TRUE(picture);
    RefPtr<Image> image = picture->newImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 320);
    // The drawn layer covers x 135 to 185 and y 95 to 145. (180, 100) is inside near a corner and
    // would be missed at the smaller ratio, where the layer reaches 12.5 from the centre; (190,
    // 120) is just outside.
    EXPECT_COLOR_NEAR(imagePixel(image.get(), 160 + 20, 120 - 20), kRed);
    EXPECT_EQ(imagePixel(image.get(), 160 + 30, 120), kClear);
    // The layer is drawn centred and scaled for the picture but is still part of the scene, so its
    // position, scale and anchor flag must read as before the capture.
    EXPECT_EQ(red->getPosition(), Vec2(30, 40));
    EXPECT_EQ(red->getScale(), 1.0f);
    EXPECT_TRUE(red->isIgnoreAnchorPointForPosition());
}

} // namespace
