/*
 * Follows one scene change through a loading scene that shows an interstitial, while another
 * interstitial opens and closes during the fade into it. The fixture starts the change, sends the
 * Java reports and moves both the clock and the frames; the end is seen when the target becomes
 * the running scene. The point is that the loading scene must ask for its ad only after the fade
 * and must take no one else's closing for its own.
 */
#include <gtest/gtest.h>

#include "StandIns.h"
#include "engine/core/Clock.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/TransitionFade.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/LoadingLayerBase.h"
#include "platform/ads/AdsManager.h"
#include "scene/LoadingScene.h"
#include "scene/SceneController.h"

namespace {

// A change through the loading scene with its interstitial, the interstitial stand-in answering show;
// reports are sent as from Java and reach the game on the next frame.
class LoadingLayerAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        interstitial_ = standins::registerService("com/common/android/ads/jni/InterstitialAdsJni");
        standins::reset();
        director_->reset();
        director_->runWithScene(engine::Scene::create());
        frames(1);
    }
    void TearDown() override {
        director_->reset();
        // The controller keeps the function set in change, which captures this fixture, so it has
        // to be dropped before the fixture goes away.
        SceneController::getInstance()->setNextScene(nullptr);
        LoadingLayerBase::purgeAdInstance();
        standins::env()->DeleteGlobalRef(interstitial_);
    }

    void change() {
        // The fixture holds its own reference, so the scene is alive when the controller asks for
        // it and its address can be compared later.
        target_ = engine::RefPtr<engine::Scene>(engine::Scene::create());
        LoadingScene* loading = LoadingScene::create();
        LoadingLayerBase* layer = LoadingLayerBase::create();
        loading->addLoadingLayer(layer);
        SceneController* controller = SceneController::getInstance();
        // Set before the replacement starts, so that the loading scene has somewhere to go once
        // its wait ends.
        controller->setNextScene([this] { return target_.get(); });
        controller->replaceScene(engine::TransitionFade::create(0.5f, loading));
        // Called while the fade has only just begun; the request to Java is expected to wait until
        // the fade is over.
        layer->showAd(ADS_TYPE_INTERSTITIAL);
    }
    void report(const char* native) { standins::callVoid(interstitial_, native, "()V"); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director_->step(kFrame);
    }
    // Wall time passes in steps of a check, a frame or two each.
    void wait(double seconds) {
        // Moves the clock by one check interval at a time and gives the director 16 frames, about
        // 0.27 seconds of frame time, after each. One big jump would leave the periodic checks a
        // single time to look at. The total is rounded up to whole intervals.
        for (double waited = 0; waited < seconds; waited += SceneController::kCheckInterval) {
            clock_.advance(SceneController::kCheckInterval);
            frames(16);
        }
    }
    bool movedOn() const { return director_->getRunningScene() == target_.get(); }

    static constexpr float kFrame = 1.0f / 60;
    engine::Director* director_ = engine::Director::getInstance();
    engine::ManualClock clock_;
    engine::ScopedClock useClock_{clock_};
    jobject interstitial_ = nullptr;
    engine::RefPtr<engine::Scene> target_;
};

TEST_F(LoadingLayerAdTest, ItsOwnInterstitialIsHeardAfterAnotherClosedDuringTheFade) {
    standins::script("InterstitialAdsJni.show", "true");
    change();
    // Another's interstitial, on coming back from the background, opens and closes while the fade runs.
    report("nativeOnInterstitialExpanded");
    // Five frames are about 0.08 seconds of the half-second fade, so the other ad opens and closes
    // well inside it.
    frames(5);
    report("nativeOnInterstitialCollapsed");
    // The fade takes 30 frames at 60 a second, so 40 more carry the scene past its end.
    frames(40);
    // Exactly one call: a request made during the fade as well would give two. The test stops here
    // on failure, since the rest presumes that the ad was asked for.
    ASSERT_EQ(standins::callsOf("InterstitialAdsJni.show"), std::vector<std::string>{"InterstitialAdsJni.show()"})
        << "the loading scene asks for its own once the fade is over";

    report("nativeOnInterstitialExpanded");
    // A long wait in which a timeout would have moved the game on if the open ad did not hold it.
    wait(30.0);
    EXPECT_FALSE(movedOn()) << "its own ad on screen is waited for";
    report("nativeOnInterstitialCollapsed");
    wait(1.0);
    EXPECT_TRUE(movedOn()) << "its own ad's closing ends the wait";
}

} // namespace
