/*
 * Plays the launch scene on the stepped clock and checks which logo picture shows at given times,
 * when the fade begins and when the cover has taken over. Times are measured from `startedAt_`,
 * which a test sets just before it starts the scene. The other tests take away some or all of the
 * pictures and check that the launch still reaches the cover.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/action/Animate.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "game/scene/CoverFixture.h"
#include "scene/HomeScene.h"
#include "scene/LaunchScene.h"

namespace {

// `kFramePattern` is used as a printf format taking one int. A name longer than 63 characters
// would be cut to fit the buffer.
std::string framePicture(int number) {
    char name[64];
    std::snprintf(name, sizeof name, LaunchScene::kFramePattern, number);
    return name;
}

class LaunchSceneTest : public covertest::CoverFixture {
protected:
    // Runs frames until `seconds` have passed since the launch scene started.
    void runUntilLaunchTime(float seconds) {
        while (elapsed() - startedAt_ < seconds - kFrame * 0.5f) frame();
    }
    bool inTransition() const { return engine::Director::getInstance()->isInTransition(); }

    // Set to `elapsed()` right before `start()`, since frames run by `start()` count as launch
    // time too.
    float startedAt_ = 0.0f;
};

TEST_F(LaunchSceneTest, FortyNineFramesThenTheLastHeldThenAFadeIntoTheCover) {
    for (int number = 1; number <= LaunchScene::kFrameCount; ++number) {
        // A different byte for each picture, from 5 up to 245 for frame 49, which still fits an
        // unsigned char.
        writePicture(framePicture(number), 8, 6, static_cast<unsigned char>(number * 5));
    }
    startedAt_ = elapsed();
    start(LaunchScene::scene());
    auto* logo = dynamic_cast<engine::Sprite*>(findVisible(LaunchScene::kLogoName));
    ASSERT_NE(logo, nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(logo->getPosition(), engine::Vec2(visible.width * 0.5f, visible.height * 0.5f + 100.0f));

    // Each frame shows for 0.1 s; checks fall in the middle of a frame's time.
    struct Shown {
        float at;
        int frame;
    };
    // Frames count from 1: at 1.25 s twelve have had their 0.1 s and the 13th is half through.
    for (const Shown& shown : {Shown{0.05f, 1}, Shown{1.25f, 13}, Shown{2.45f, 25}, Shown{4.85f, 49}}) {
        runUntilLaunchTime(shown.at);
        EXPECT_EQ(logo->getTexture(), picture(framePicture(shown.frame))) << "at " << shown.at << " s";
    }
    // The last frame stays through the 0.5 s pause; the first is not put back.
    runUntilLaunchTime(5.35f);
    // The 49 frames end at 4.9 s and the pause at 5.4 s, so 5.35 s is just before the fade may
    // start.
    EXPECT_EQ(logo->getTexture(), picture(framePicture(49)));
    EXPECT_FALSE(inTransition());
    EXPECT_TRUE(runningIs<LaunchScene>());

    ASSERT_TRUE(runUntil([this] { return inTransition(); }, 0.2f));
    // The fade starts at 4.9 + 0.5 s and ends 1.0 s later, at 6.4 s. The tolerance of 2.5 frames,
    // about 0.04 s, allows for steps that land on whole frames.
    EXPECT_NEAR(elapsed() - startedAt_, 5.4f, 2.5f * kFrame);
    ASSERT_TRUE(runUntil([this] { return !inTransition(); }, 1.2f));
    EXPECT_NEAR(elapsed() - startedAt_, 6.4f, 2.5f * kFrame);
    EXPECT_TRUE(runningIs<HomeScene>());
}

TEST_F(LaunchSceneTest, MissingFramesAreLeftOutAndTheLaunchStillEndsInTheCover) {
    for (int number = 1; number <= 10; ++number) writePicture(framePicture(number), 8, 6);
    startedAt_ = elapsed();
    start(LaunchScene::scene());
    ASSERT_NE(running(), nullptr);
    auto* launch = dynamic_cast<LaunchScene*>(running()->getChildren().at(0));
    ASSERT_NE(launch, nullptr);
    ASSERT_NE(launch->getLogoAnimation(), nullptr);
    // Only the ten pictures found become frames; a missing one takes no time either, so the whole
    // launch lasts 10 x 0.1 + 0.5 + 1.0 = 2.5 s.
    EXPECT_EQ(launch->getLogoAnimation()->getAnimation()->getFrames().size(), 10u);
    EXPECT_FALSE(launch->getLogoAnimation()->getAnimation()->getRestoreOriginalFrame());

    EXPECT_TRUE(runUntil([this] { return runningIs<HomeScene>() && !inTransition(); }, 3.0f));
    EXPECT_NEAR(elapsed() - startedAt_, 1.0f + 0.5f + 1.0f, 2.5f * kFrame);
}

// With no frames to play, 2 s must be enough, against 6.4 s for the full set.
TEST_F(LaunchSceneTest, WithoutAnyPictureTheLaunchStillEndsInTheCover) {
    start(LaunchScene::scene());
    EXPECT_TRUE(runUntil([this] { return runningIs<HomeScene>() && !inTransition(); }, 2.0f));
}

} // namespace
