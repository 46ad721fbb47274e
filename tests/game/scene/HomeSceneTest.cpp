/*
 * Runs the cover scene on the stepped frame loop, acts on it with taps and the back key, and
 * checks what comes out: recorded platform calls, recorded sounds, opened pages and the director's
 * state. A test writes the pictures and layouts it needs before it starts the scene, then runs
 * frames until timers and fades are due. Call records add up from the start of a test, so a test
 * either compares running totals or clears the record just before the step it looks at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppConfig.h"
#include "engine/app/UrlOpener.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/draw/TransitionFade.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScreenRefit.h"
#include "framework/PopDialog.h"
#include "game/scene/CoverFixture.h"
#include "scene/HomeScene.h"
#include "scene/LoadingScene.h"

namespace {

// A popup whose question has its own picture, so that the title's picture shows when it is put on.
constexpr const char* kPopupLayout = R"({
  "format": "layout", "version": 1,
  "root": { "type": "Node", "name": "popup", "size": [640, 960], "children": [
    { "type": "ImageView", "name": "text", "picture": "ui/test/own_text.png", "position": [320, 600] },
    { "type": "Button", "name": "btn_yes", "normal": "ui/test/own_yes.png", "position": [200, 300] },
    { "type": "Button", "name": "btn_no", "normal": "ui/test/own_no.png", "position": [440, 300] } ] }
})";

class HomeSceneTest : public covertest::CoverFixture {
protected:
    // The base may skip the test, and a skip only returns from the base's own function. The check
    // after it keeps the rest of the setup from running in a skipped test. The first-cover flag is
    // static and outlives a scene, so it is reset here; otherwise the result would depend on which
    // tests ran earlier.
    void SetUp() override {
        CoverFixture::SetUp();
        if (IsSkipped()) return;
        HomeScene::resetFirstHome();
    }
    void TearDown() override {
        // A spawner set by a test may refer to that test's local variables, which are gone by now,
        // so it is dropped before the rest is taken down.
        engine::UrlOpener::setSpawner({});
        CoverFixture::TearDown();
    }

    // Full paths of the effects played since the last `clearCalls()`, in the order played; a
    // repeated sound is listed again.
    std::vector<std::string> effects() const {
        std::vector<std::string> played;
        for (const auto& call : audio_->callsNamed("playEffect")) played.push_back(call.path);
        return played;
    }
};

TEST_F(HomeSceneTest, OnlyTheFirstCoverOfARunAsksForAnInterstitial) {
    start(HomeScene::scene());
    runFor(0.1f);
    EXPECT_TRUE(HomeScene::isFirstHomeShown());
    // These counts are never cleared in this test. The second visit therefore shows as the banner
    // going from 1 to 2 while the interstitial stays at 1.
    EXPECT_EQ(countCalls("InterstitialAdsJni.show"), 1);
    EXPECT_EQ(countCalls("BannerAdsJni.show"), 1);
    EXPECT_EQ(standins::callsOf("AnalyticsCenterJni.sendScreenEvent"),
              std::vector<std::string>{"AnalyticsCenterJni.sendScreenEvent(quenby2.0_cover)"});

    // Back on the cover later in the run (from the map, through a fade): the banner again, no interstitial.
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, HomeScene::scene()));
    // Both conditions are needed: the cover has to be the running scene itself, with the fade
    // over. The 2 s limit leaves room for the 1 s fade.
    ASSERT_TRUE(runUntil(
        [this] { return runningIs<HomeScene>() && !engine::Director::getInstance()->isInTransition(); },
        2.0f));
    runFor(0.1f);
    EXPECT_EQ(countCalls("InterstitialAdsJni.show"), 1);
    EXPECT_EQ(countCalls("BannerAdsJni.show"), 2);
}

TEST_F(HomeSceneTest, TheBackKeyAsksTitleAndOnlyAYesEndsTheGame) {
    // Both sets of pictures exist, the layout's own and the title's, so a popup that kept its own
    // picture would still load and would be caught by the texture comparison below.
    for (const char* name :
         {"ui/test/own_text.png", "ui/test/own_yes.png", "ui/test/own_no.png", "ui/studio_ui/popup/text.png",
          "ui/studio_ui/popup/btn_yes.png", "ui/studio_ui/popup/btn_no.png"}) {
        writePicture(name, 100, 60);
    }
    assets_.write("ui/popup.csb", kPopupLayout);
    start(HomeScene::scene());
    engine::Director* director = engine::Director::getInstance();

    pressBack();
    PopDialog* asked = PopDialog::getOpenDialog();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->getParent(), running());
    auto* question = dynamic_cast<engine::ui::ImageView*>(asked->getRootNode()->findNodeByName("text"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getRenderer()->getTexture(), picture("ui/studio_ui/popup/text.png"));

    // False is the "no" answer: the dialog is gone within 0.1 s and the game goes on. The second
    // round answers true, and the director has ended without another frame being run.
    asked->dialogClose(false);
    runFor(0.1f);
    EXPECT_EQ(PopDialog::getOpenDialog(), nullptr);
    EXPECT_FALSE(director->isEnded());
    EXPECT_TRUE(runningIs<HomeScene>());

    pressBack();
    ASSERT_NE(PopDialog::getOpenDialog(), nullptr);
    PopDialog::getOpenDialog()->dialogClose(true);
    EXPECT_TRUE(director->isEnded());
}

// Counted from the first release, the second tap comes at about 0.12 s, the first check at about
// 0.27 s and the next at about 0.37 s. A change due at 0.3 s falls between the checks. Had the
// second tap restarted the wait, the change would come at about 0.42 s and the last check would
// fail.
TEST_F(HomeSceneTest, PlaySoundsAndChangesOnceToTheLoadingScene03sLater) {
    copyPackLayout("ui/home_play.csb");
    writePicture("ui/studio_ui/home/btn_play.png", 260, 260);
    writePicture("ui/studio_ui/home/btn_rateus.png", 150, 150);
    // The player only records calls, so one byte is enough for the sound file; the test looks at
    // the path alone.
    assets_.write(HomeScene::kClickSound, "x");
    start(HomeScene::scene());
    runFor(0.7f); // the buttons have grown in
    engine::Node* play = findVisible(HomeScene::kPlayButton);
    ASSERT_NE(play, nullptr);
    // Drops what was recorded while the scene came up, so that `effects()` holds only what the
    // taps cause.
    audio_->clearCalls();

    tapNode(play);
    EXPECT_EQ(effects(), std::vector<std::string>{assets_.path() + HomeScene::kClickSound});
    runFor(0.1f);
    tapNode(play); // a second tap changes nothing
    EXPECT_EQ(effects().size(), 1u);
    runFor(0.15f);
    EXPECT_FALSE(engine::Director::getInstance()->isInTransition());
    runFor(0.1f);
    EXPECT_TRUE(engine::Director::getInstance()->isInTransition());
    // The 1.0 s fade into the loading scene runs once, not restarted by the second tap.
    runFor(1.0f);
    EXPECT_TRUE(runningIs<LoadingScene>());
    EXPECT_FALSE(engine::Director::getInstance()->isInTransition());
}

TEST_F(HomeSceneTest, RateAsksThroughTheRatePromptAndPrivacyOpensThePolicyPage) {
    services_.push_back(standins::registerService("com/common/android/system/SystemFunction"));
    copyPackLayout("ui/home_play.csb");
    copyPackLayout("ui/popup_rate.csb");
    writePicture("ui/studio_ui/home/btn_rateus.png", 150, 150);
    writePicture(HomeScene::kPrivacyPicture, 220, 64);
    std::vector<std::vector<std::string>> opened;
    // Stands in for starting a process: it keeps the argument list and reports success, so no
    // browser opens and the exact command can be compared.
    engine::UrlOpener::setSpawner([&opened](const std::vector<std::string>& argv) {
        opened.push_back(argv);
        return true;
    });
    start(HomeScene::scene());
    runFor(0.7f);
    // Clears the calls made on entering the scene. The list after the prompt is compared whole, so
    // an earlier banner or screen event would break it.
    standins::reset();

    tapNode(findVisible(HomeScene::kRateButton));
    PopDialog* prompt = PopDialog::getOpenDialog();
    ASSERT_NE(prompt, nullptr);
    EXPECT_NE(prompt->getRootNode()->findNodeByName("rate_panel"), nullptr) << "the rate prompt's own layout";
    prompt->dialogClose(true);
    EXPECT_EQ(standins::calls(), std::vector<std::string>{"SystemFunction.rateUs()"});

    // Its top left corner 20 points in from the screen's.
    engine::Node* privacy = findVisible(HomeScene::kPrivacyButtonName);
    ASSERT_NE(privacy, nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Local y grows upwards, so (0, height) is the button's top left corner. In a view 960 points
    // high it is expected at (20, 940).
    EXPECT_EQ(privacy->convertToWorldSpace(engine::Vec2(0.0f, privacy->getContentSize().height)),
              engine::Vec2(20.0f, visible.height - 20.0f));
    tapNode(privacy);
    EXPECT_EQ(opened, (std::vector<std::vector<std::string>>{{"xdg-open", AppConfig::kPrivacyPolicyUrl}}));
}

TEST_F(HomeSceneTest, ThePrivacyButtonKeepsToItsCornerWhenTheWindowChangesShape) {
    writePicture(HomeScene::kPrivacyPicture, 220, 64);
    start(HomeScene::scene());
    runFor(0.1f);
    engine::Node* privacy = findVisible(HomeScene::kPrivacyButtonName);
    ASSERT_NE(privacy, nullptr);

    const engine::Size before = engine::Director::getInstance()->getVisibleSize();
    const engine::Size after(before.width + 160.0f, before.height + 200.0f);
    // The refit is called directly with the two sizes; the director's own view is not resized.
    // Going from 640 x 960 to 800 x 1160, the corner must move from y 940 to 1140 while x stays at
    // 20, so the extra width must not shift it.
    engine::ui::ScreenRefit::refit(running(), before, after);
    EXPECT_EQ(privacy->convertToWorldSpace(engine::Vec2(0.0f, privacy->getContentSize().height)),
              engine::Vec2(20.0f, after.height - 20.0f));
}

} // namespace
