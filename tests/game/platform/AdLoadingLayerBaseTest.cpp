/*
 * Drives an ad loading layer to each of its endings: an ad that opens and closes, no ad by the
 * maximum time, and a failed load. Reports enter through the native entry points, the layer
 * listens as the ads manager's delegate, and the outcome is read as its leaving the stage and one
 * run of the static finish callback. The manual clock and the frames are separate: a test advances
 * the clock first and then steps the director, so that the layer gets a frame in which to see the
 * new time.
 */
#include <gtest/gtest.h>

#include "StandIns.h"
#include "engine/core/Clock.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/ads/AdLoadingLayerBase.h"
#include "platform/ads/AdsManager.h"

namespace {

// A running scene, the interstitial stand-in and a manual clock; reports are sent as from Java.
class AdLoadingLayerBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        interstitial_ = standins::registerService("com/common/android/ads/jni/InterstitialAdsJni");
        standins::reset();
        director_->reset();
        director_->runWithScene(engine::Scene::create());
        // One frame before the test body, so that startLayer finds the new scene through
        // getRunningScene.
        director_->step(kFrame);
        // The callback is static and startLayer's lambda captures the fixture, so one set by an
        // earlier test must not survive into this one.
        AdLoadingLayerBase::loadingDoneCallback = nullptr;
    }
    void TearDown() override {
        layer_.reset();
        director_->reset();
        // The layer made itself the delegate of a manager that outlives it.
        AdsManager::getInstance()->setDelegate(nullptr);
        standins::env()->DeleteGlobalRef(interstitial_);
    }

    // Puts a layer on stage and asks it for its ad; counts the finish callback.
    void startLayer() {
        layer_ = engine::RefPtr<AdLoadingLayerBase>(AdLoadingLayerBase::create());
        director_->getRunningScene()->addChild(layer_.get());
        layer_->loadAd(false);
        AdLoadingLayerBase::loadingDoneCallback = [this] { ++finished_; };
    }
    void report(const char* native) { standins::callVoid(interstitial_, native, "()V"); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director_->step(kFrame);
    }
    bool onStage() const { return layer_->getParent() != nullptr; }

    static constexpr float kFrame = 1.0f / 60;
    engine::Director* director_ = engine::Director::getInstance();
    engine::ManualClock clock_;
    // Declared after clock_, so it is destroyed first and the clock it refers to is still alive at
    // that point.
    engine::ScopedClock useClock_{clock_};
    jobject interstitial_ = nullptr;
    engine::RefPtr<AdLoadingLayerBase> layer_;
    int finished_ = 0;
};

TEST_F(AdLoadingLayerBaseTest, AdLoadedLateIsShownAndWaitedForUntilItCloses) {
    startLayer();
    EXPECT_EQ(AdsManager::getInstance()->getDelegate(), layer_.get());
    // Scripted only after startLayer, so the show made by loadAd got the default refusal; the
    // loaded report brings the second show in the expected calls.
    standins::script("InterstitialAdsJni.show", "true");
    report("nativeOnInterstitialLoaded");  // the first request was refused: ask again now
    report("nativeOnInterstitialExpanded");
    // Far beyond the five seconds that end the wait in the test without an ad, so only the open ad
    // can be holding the layer.
    clock_.advance(30.0);
    frames(3);
    EXPECT_TRUE(onStage()) << "an ad on screen is waited for";
    EXPECT_EQ(finished_, 0);

    report("nativeOnInterstitialCollapsed");
    frames(2);
    EXPECT_FALSE(onStage());
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(standins::calls(), (std::vector<std::string>{"InterstitialAdsJni.show()", "InterstitialAdsJni.show()"}));
}

TEST_F(AdLoadingLayerBaseTest, NoAdFinishesAtTheMaximumTime) {
    startLayer();
    // Still on stage at 4 seconds and gone at 5, which puts the default maximum between the two.
    clock_.advance(4.0);
    frames(2);
    EXPECT_TRUE(onStage());
    clock_.advance(1.0);
    frames(2);
    EXPECT_FALSE(onStage());
    EXPECT_EQ(finished_, 1);
}

TEST_F(AdLoadingLayerBaseTest, FailedAdFinishesOnceTheMinimumTimeHasPassed) {
    startLayer();
    // The failure comes at second 0, yet the layer stays at 1 and leaves at 2, well ahead of the
    // maximum that would end it anyway.
    layer_->setLoadingMinTime(2.0f);
    standins::callVoid(interstitial_, "nativeOnInterstitialFailed", "(Ljava/lang/String;)V", nullptr);
    clock_.advance(1.0);
    frames(2);
    EXPECT_TRUE(onStage());
    clock_.advance(1.0);
    frames(2);
    EXPECT_FALSE(onStage());
    report("nativeOnInterstitialCollapsed");  // a late report must not finish it again
    frames(2);
    EXPECT_EQ(finished_, 1);
}

} // namespace
