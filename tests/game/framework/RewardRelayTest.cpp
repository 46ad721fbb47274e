/*
 * Plays the platform's ad reports by hand and checks which of them become a "reward_callback"
 * event and when waiting for a video ends. A report runs through the ad kind's slot and the
 * AdsManager facade to the hooks that the relay page or a loading layer has set. Those answer with
 * an event, which the fixture stores in events_, and update the flags of SceneController. The
 * hooks and the controller are singleton state that outlives a test, so the fixture resets them
 * around each one. Time is a manual clock moved in step with the director.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "framework/AdloadingLayerPage.h"
#include "framework/LoadingLayerBase.h"
#include "framework/RewardAdsInfo.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/InterstitialAds.h"
#include "platform/ads/RewardedAds.h"
#include "scene/SceneController.h"

namespace {

// The platform's reports as the ads bridge passes them on: the per-kind slot (and through it the facade's
// hook, when one is set), then the facade itself.
void reportReward(const std::string& name, int amount, bool flag) {
    // One report arrives by two roads. A receiver that answered on both would send two events, and
    // expectOneEvent would catch that.
    RewardedAds::getInstance()->rewardedCallback(name, amount, flag);
    AdsManager::getInstance()->onRewarded(name, amount, flag);
}
void reportRewardedLoadFailed() {
    RewardedAds::getInstance()->loadFailedCallback("no fill");
    AdsManager::getInstance()->onRewardedFailed("no fill");
}
void reportRewardedExpanded() {
    RewardedAds::getInstance()->expandedCallback();
    AdsManager::getInstance()->onRewardedExpanded();
}
void reportRewardedCollapsed() {
    RewardedAds::getInstance()->collapsedCallback();
    AdsManager::getInstance()->onRewardedCollapsed();
}
void reportInterstitialLoadFailed() {
    InterstitialAds::getInstance()->loadFailedCallback("no fill");
    AdsManager::getInstance()->onInterstitialFailed("no fill");
}

// Every "reward_callback" is copied out while it is dispatched; no Java side is registered, so every show
// request is refused.
class RewardRelayTest : public ::testing::Test {
protected:
    void SetUp() override {
        director_->reset();
        clearHooks();
        director_->runWithScene(engine::Scene::create());
        frame();
        director_->getEventDispatcher()->addCustomEventListener(
            kRewardCallbackEvent, [this](engine::EventCustom* e) {
                // The cast is unchecked, so whoever sends this event must pass a RewardAdsInfo as
                // its user data.
                events_.push_back(*static_cast<RewardAdsInfo*>(e->getUserData()));
            });
        // Both flags start as the opposite of what expectReleased demands, so that check passes
        // only if the code under test changed them.
        controller()->setShowRewardingAds(true);
        controller()->setAdClose(false);
    }
    void TearDown() override {
        director_->reset();
        LoadingLayerBase::purgeAdInstance();
        // The hooks sit in a singleton; one left behind would still be called in the next test.
        clearHooks();
    }
    static void clearHooks() {
        AdsManager* ads = AdsManager::getInstance();
        ads->loadedHook = nullptr;
        ads->loadFailedHook = nullptr;
        ads->clickedHook = nullptr;
        ads->expandedHook = nullptr;
        ads->collapsedHook = nullptr;
        ads->rewardedHook = nullptr;
    }
    static SceneController* controller() { return SceneController::getInstance(); }
    static AdloadingLayerPage* relay() { return AdloadingLayerPage::getInstance(); }
    void frame() {
        // The clock moves by the same amount as the step, so code that reads the time and code
        // that adds up frame times agree.
        clock_.advance(kFrame);
        director_->step(kFrame);
    }
    void runFor(float seconds) {
        // Adding 0.5 rounds to the nearest frame, because a product slightly below a whole number
        // would otherwise lose one. For example 4.9 s gives 294 frames and 0.2 s gives 12.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) frame();
    }
    // After an outcome the controller must not wait for the video any more.
    void expectReleased() const {
        EXPECT_FALSE(controller()->isShowRewardingAds());
        EXPECT_TRUE(controller()->isAdClosed());
    }
    void expectOneEvent(SceneController::RewardCode code, const std::string& name, bool flag) const {
        // Fatal, because the lines below read the first element, which does not exist in an empty
        // list. It ends this helper, not the calling test.
        ASSERT_EQ(events_.size(), 1u);
        EXPECT_EQ(events_[0].code, code);
        EXPECT_EQ(events_[0].name, name);
        EXPECT_EQ(events_[0].flag, flag);
    }

    static constexpr float kFrame = 1.0f / 60;
    engine::Director* director_ = engine::Director::getInstance();
    // Must be declared before useClock_, which is built from it; members are destroyed in reverse
    // order, so the scoped clock also goes first.
    engine::ManualClock clock_;
    engine::ScopedClock useClock_{clock_};
    std::vector<RewardAdsInfo> events_;
};

TEST_F(RewardRelayTest, ARefusedShowReportsShowFailedOnceDuringTheCallAndArmsNothing) {
    relay()->showReward();
    // No frame has run since showReward, so the event was sent inside the call. A failure carries
    // an empty name and the flag true.
    expectOneEvent(SceneController::SHOW_FAILED, "", true);
    expectReleased();
    EXPECT_FALSE(AdsManager::getInstance()->loadFailedHook);
    EXPECT_FALSE(AdsManager::getInstance()->rewardedHook);
    reportReward("coins", 1, false);
    EXPECT_EQ(events_.size(), 1u) << "a report while disarmed reaches nobody";
}

TEST_F(RewardRelayTest, OneRewardReportGivesOneEventWithThePlatformsNameAndFlag) {
    // The flag reads the other way round from what one might expect: false stands for earned and
    // true for not earned. The relay hands it on unchanged.
    for (bool platformFlag : {false, true}) {
        SCOPED_TRACE(platformFlag ? "not earned" : "earned");
        events_.clear();
        // The first round's outcome cleared this flag, so it is set again to put the controller
        // back to waiting.
        controller()->setShowRewardingAds(true);
        relay()->registerAdsCallback();
        relay()->registerAdsCallback(); // asked twice before an outcome: still one event
        reportReward("coins", 5, platformFlag);
        expectOneEvent(SceneController::REWARDED, "coins", platformFlag);
        expectReleased();
        reportReward("coins", 5, platformFlag);
        reportRewardedLoadFailed();
        EXPECT_EQ(events_.size(), 1u) << "the first outcome disarms the relay";
    }
}

TEST_F(RewardRelayTest, OnlyARewardedLoadFailureEndsTheWait) {
    relay()->registerAdsCallback();
    // This failure has the same text as the rewarded one, so the two can be told apart by ad kind
    // but not by message.
    reportInterstitialLoadFailed();
    reportRewardedCollapsed(); // closed without a reward report: nothing, still waiting
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(AdsManager::getInstance()->rewardedHook) << "still armed";

    reportRewardedLoadFailed();
    expectOneEvent(SceneController::LOAD_FAILED, "", true);
    expectReleased();
}

// The loading layer's own rewarded path, driven through the facade's hooks.
class LoadingLayerRewardTest : public RewardRelayTest {
protected:
    void SetUp() override {
        RewardRelayTest::SetUp();
        layer_ = LoadingLayerBase::create();
        director_->getRunningScene()->addChild(layer_.get());
        frame();
    }
    void TearDown() override {
        // Gives up the fixture's reference first, so that the director's reset can release the
        // layer together with its scene.
        layer_.reset();
        RewardRelayTest::TearDown();
    }
    engine::RefPtr<LoadingLayerBase> layer_;
};

TEST_F(LoadingLayerRewardTest, AVideoClosedWithoutAReportExpiresOnce5sLater) {
    layer_->registerAdsCallback();
    reportRewardedExpanded();
    EXPECT_TRUE(controller()->isShowRewardingAds());
    EXPECT_TRUE(controller()->isAdShown());
    EXPECT_FALSE(controller()->isAdClosed());

    reportRewardedCollapsed();
    // 294 frames after the close there is still no event. The next 12 bring the total to 306, or
    // 5.1 s, which is past the 5 s limit.
    runFor(4.9f);
    EXPECT_TRUE(events_.empty());
    runFor(0.2f);
    expectOneEvent(SceneController::CHECK_EXPIRED, "", false);
    expectReleased();
    // Longer than the 5 s wait, so a check that started itself again would produce a second event.
    runFor(6.0f);
    EXPECT_EQ(events_.size(), 1u);
}

TEST_F(LoadingLayerRewardTest, AReportAfterTheCloseCancelsTheExpiry) {
    layer_->registerAdsCallback();
    reportRewardedExpanded();
    reportRewardedCollapsed();
    runFor(2.0f);
    reportReward("gems", 3, false);
    expectOneEvent(SceneController::REWARDED, "gems", false);
    // Ends 8 s after the close, well beyond the moment the check would have fired.
    runFor(6.0f);
    EXPECT_EQ(events_.size(), 1u) << "the expiry check was cancelled";
    EXPECT_FALSE(AdsManager::getInstance()->collapsedHook) << "every hook let go";
}

TEST_F(LoadingLayerRewardTest, ARefusedRewardedAdReportsShowFailedAndDropsTheNextScene) {
    controller()->setShowRewardingAds(false);
    // Gives the controller a scene to lose; without it the hasNextScene check below would prove
    // nothing.
    controller()->setNextScene([] { return engine::Scene::create(); });
    layer_->showAd(ADS_TYPE_REWARDED);
    expectOneEvent(SceneController::SHOW_FAILED, "", true);
    EXPECT_FALSE(controller()->hasNextScene());
    EXPECT_FALSE(layer_->isShowAd());
    EXPECT_FALSE(AdsManager::getInstance()->rewardedHook);
}

TEST_F(LoadingLayerRewardTest, ALayerThatGoesTakesItsHooksWithIt) {
    // Armed but never on stage, as when a second change follows in the same frame.
    engine::RefPtr<LoadingLayerBase> armed(LoadingLayerBase::create());
    controller()->setShowRewardingAds(false);
    armed->showAd(ADS_TYPE_INTERSTITIAL);
    // Makes sure the hooks were set at all, as the checks at the end would otherwise pass on a
    // layer that never armed them.
    ASSERT_TRUE(AdsManager::getInstance()->expandedHook);
    armed.reset();
    LoadingLayerBase::purgeAdInstance();
    director_->reset();
    // Read before TearDown clears the hooks by hand, so it is the departing layer that must have
    // let them go.
    EXPECT_FALSE(AdsManager::getInstance()->expandedHook);
    EXPECT_FALSE(AdsManager::getInstance()->collapsedHook);
}

} // namespace
