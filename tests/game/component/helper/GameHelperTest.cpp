/*
 * Exercises the scene-wide helpers of GameHelper: screen lock, random numbers, local time, delayed
 * calls and pictures of nodes. Lock and delay tests run on a scene fixture that delivers taps and
 * steps frames, and picture tests on one that can also draw. The helper is a singleton, so its
 * last random number and its delay key counter carry over from test to test, and the checks are
 * written to hold whatever ran before.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HelperTestSupport.h"
#include "component/helper/GameHelper.h"
#include "component/helper/NodeHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "framework/PopLayer.h"

using namespace engine;
using namespace helpertest;

namespace {

GameHelper* game() {
    return GameHelper::getInstance();
}

using GameLockTest = SceneTest;

TEST_F(GameLockTest, OnePopLayerOnTopSwallowsEverything) {
    Node* topmost = box(Vec2(0, 0), Size(640, 960));
    // Placed far above ordinary nodes, so the lock has to be higher still to take the touch first.
    topmost->setLocalZOrder(100000);
    int pressed = 0;
    NodeHelper::getInstance()->addNodeEvent(
        topmost, [&pressed](NodeHelper::_EventParams p) { pressed += p.isTouchBegan(); });

    game()->lockScreen();
    game()->lockScreen();
    int locks = 0;
    // Counted by hand, because a lookup by tag returns a single child and would not reveal a
    // second lock.
    for (Node* child : scene()->getChildren()) locks += child->getTag() == GameHelper::kLockTag;
    EXPECT_EQ(locks, 1);
    Node* lock = scene()->getChildByTag(GameHelper::kLockTag);
    ASSERT_NE(dynamic_cast<PopLayer*>(lock), nullptr);
    EXPECT_EQ(lock->getLocalZOrder(), GameHelper::kLockZ);

    tap(Vec2(320, 480));
    // Close to the top left corner of the 640x960 area, to show that the lock covers the edges and
    // not just the middle.
    tap(Vec2(2, 958));
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(behindBegan_, 0);

    game()->unLockScreen();
    EXPECT_EQ(scene()->getChildByTag(GameHelper::kLockTag), nullptr);
    tap(Vec2(320, 480));
    EXPECT_EQ(pressed, 1);
    // Unlocking when no lock is left must be harmless.
    game()->unLockScreen();
}

TEST_F(GameLockTest, TheThreeLocksKeepTheirOwnTags) {
    // NodeHelper's lock and UtilSet's share 34817; GameHelper's is apart and unaffected by them.
    game()->lockScreen();
    NodeHelper::getInstance()->lockScreen();
    // Removes a lock by NodeHelper's tag. If the tags were equal, it would take the game's lock
    // with it and the tap below would get through.
    NodeHelper::getInstance()->unlockScreen();
    EXPECT_NE(scene()->getChildByTag(GameHelper::kLockTag), nullptr);
    tap(Vec2(320, 480));
    EXPECT_EQ(behindBegan_, 0);
}

TEST(GameHelperRandomTest, NeverTheSameTwiceInARow) {
    // A fixed seed makes the std::rand sequence the same on each run.
    std::srand(5);
    int first = game()->getRandNum(5);
    // Only the first call of the run is sure to start from the stored 0; whatever ran before, no repeat.
    EXPECT_TRUE(first >= 0 && first < 5);
    int previous = first;
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        int r = game()->getRandNum(5);
        ASSERT_NE(r, previous);
        ASSERT_TRUE(r >= 0 && r < 5);
        seen.insert(r);
        previous = r;
    }
    EXPECT_EQ(seen.size(), 5u);

    // With at most one possible value the no-repeat rule has to give way; three zeros in a row are
    // right here, as a search for a different number could never end.
    EXPECT_EQ(game()->getRandNum(1), 0);
    EXPECT_EQ(game()->getRandNum(0), 0);
    EXPECT_EQ(game()->getRandNum(-3), 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(game()->getRandNum(2, 2), 2);
    std::set<int> range;
    // The upper bound comes first, and both ends can be drawn: (8, 5) gives 5, 6, 7 or 8.
    for (int i = 0; i < 200; ++i) range.insert(game()->getRandNum(8, 5));
    EXPECT_EQ(range, (std::set<int>{5, 6, 7, 8}));
}

TEST(GameHelperTimeTest, LocalTimeFromTheCurrentClock) {
    ManualClock clock(1709222400, 3600); // 2024-02-29 16:00 UTC, local zone UTC+1
    ScopedClock scoped(clock);
    std::tm* now = game()->getCurrentTime();
    // The tm fields count years from 1900 and months from 0, so 2024 is 124 and February is 1. The
    // hour is 16 + 1 = 17, and the day of the year also starts at 0: 31 + 28 = 59 for 29 February.
    EXPECT_EQ(now->tm_year, 124);
    EXPECT_EQ(now->tm_mon, 1);
    EXPECT_EQ(now->tm_mday, 29);
    EXPECT_EQ(now->tm_hour, 17);
    EXPECT_EQ(now->tm_yday, 59);
    EXPECT_EQ(now->tm_wday, 4); // a Thursday
}

using GameDelayTest = SceneTest;

TEST_F(GameDelayTest, KeyedDelayRunsOnce) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    int calls = 0;
    // The key counter is run-wide: find this call's number from the entries the helper now has.
    game()->delayToDo(0.5f, [&calls](float) { ++calls; });
    long n = -1;
    for (long i = 0; i < 1000 && n < 0; ++i)
        if (scheduler->isScheduled("delayToDo_key" + std::to_string(i), game())) n = i;
    ASSERT_GE(n, 0);
    // A second delay while the first is pending gets the next key. Under a shared key the two
    // would collide, and the total of 2 below could not be reached.
    game()->delayToDo(0.5f, [&calls](float) { ++calls; });
    EXPECT_TRUE(scheduler->isScheduled("delayToDo_key" + std::to_string(n + 1), game()));
    // The delay must still be pending after 29 steps and done after 31, which leaves one step
    // either side of the thirtieth for rounding.
    step(29);
    EXPECT_EQ(calls, 0);
    step(2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(scheduler->isScheduled("delayToDo_key" + std::to_string(n), game()));
}

using GamePictureTest = GLSceneTest;

TEST_F(GamePictureTest, PhotoIsShownAndHandedToTheAlbum) {
    LayerColor* red = LayerColor::create(kRed, 640, 960);
    scene()->addChild(red);
    Node* frame = box(Vec2(0, 0), Size(200, 100));

    // Has to exist before the photo is taken, since the message about the storage path is logged
    // during that call.
    LogCapture log;
    // Fitted: 320x480 fits the 640x960 visible area twice, so the photo is 640x960 and shown at 1.01 / 2.
    game()->takePhoto({red}, Size(320, 480), true, frame);
    ASSERT_EQ(frame->getChildrenCount(), 1u);
    auto* photo = dynamic_cast<Sprite*>(frame->getChildren().at(0));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getContentSize(), Size(640, 960));
    EXPECT_FLOAT_EQ(photo->getScale(), 1.01f / 2.0f);
    // The centre of the 200x100 frame.
    EXPECT_EQ(photo->getPosition(), Vec2(100, 50));
    // A render texture's rows run bottom to top, so its sprite is flipped to stand upright.
    EXPECT_TRUE(photo->isFlippedY());
    EXPECT_EQ(red->getPosition(), Vec2(0, 0)) << "moved back after drawing";
    // No platform here: the album cannot be written and the player is told so.
    EXPECT_TRUE(log.contains("no storage path"));

    RefPtr<RenderTexture> check = RenderTexture::create(10, 10);
    // Moved so that the photo, about 323x485 points when scaled, covers the whole 10x10 target,
    // and the pixel read back must come from it.
    photo->setPosition(5, 5);
    check->beginWithClear(0, 0, 0, 0);
    photo->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
    check->end();
    RefPtr<Image> image = check->newImage();
    EXPECT_COLOR_NEAR(imagePixel(image.get(), 5, 5), kRed);
}

TEST_F(GamePictureTest, MailWithoutAStoragePathWritesNothing) {
    LayerColor* red = LayerColor::create(kRed, 64, 64);
    scene()->addChild(red);
    LogCapture log;
    game()->sendEmail(red, Size(64, 64));
    EXPECT_TRUE(log.contains("sendEmail: no storage path"));
    // The node is back at its place, or was never moved, even though no mail was made.
    EXPECT_EQ(red->getPosition(), Vec2(0, 0));
}

TEST_F(GamePictureTest, ScaledSpriteIsTheRenderTexturesOwn) {
    RefPtr<Sprite> sprite = Sprite::createWithTexture(quadrantTexture(40, 20));
    sprite->setPosition(300, 300);
    RefPtr<Sprite> scaled = game()->getScaleSprite(sprite.get(), 0.5f);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->getContentSize(), Size(20, 10));
    // The source sprite is changed by the call: it was at (300, 300) before. A caller that still
    // shows it has to set its position and anchor again.
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0)) << "anchor and position stay at (0, 0)";
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 0));
    EXPECT_TRUE(scaled->isFlippedY());
    EXPECT_EQ(game()->getScaleSprite(nullptr, 1.0f), nullptr);
}

} // namespace
