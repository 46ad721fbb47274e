// The ad bridges against the Java stand-ins: show answers, reports from Java through the per-kind slots
// to the facade's hooks, registration with a class that lacks a method, the mended JNI behaviours.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "StandIns.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/RenderThread.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/AdsManagerDelegate.h"

// Declared here so that a test can register an object of its own choice, as the Java class would;
// extern "C" keeps the name the library exports.
extern "C" JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(JNIEnv*, jobject);

namespace {

constexpr const char* kBanner = "com/common/android/ads/jni/BannerAdsJni";
constexpr const char* kInterstitial = "com/common/android/ads/jni/InterstitialAdsJni";
constexpr const char* kRewarded = "com/common/android/ads/jni/RewardedAdsJni";

// Empties the facade's hooks and delegate around each test, since they outlive it.
class AdsBridge : public ::testing::Test {
protected:
    void SetUp() override {
        standins::reset();
        clearHooks();
    }
    void TearDown() override {
        clearHooks();
        // The fixture owns one global reference for each object in the list and gives them up only
        // here, after the hooks are gone.
        for (jobject object : objects_) standins::env()->DeleteGlobalRef(object);
    }
    // Stores the new global reference in objects_, so a test may use the returned object freely
    // but must not delete it.
    jobject registerService(const char* className) {
        objects_.push_back(standins::registerService(className));
        return objects_.back();
    }
    // Hooks capture locals of the test by reference and the delegate may be a local too, so one
    // left in place would point at dead objects. A hook added to the facade and used in these
    // tests needs its line here.
    static void clearHooks() {
        AdsManager* ads = AdsManager::getInstance();
        ads->loadedHook = nullptr;
        ads->loadFailedHook = nullptr;
        ads->clickedHook = nullptr;
        ads->expandedHook = nullptr;
        ads->collapsedHook = nullptr;
        ads->rewardedHook = nullptr;
        ads->setDelegate(nullptr);
    }

    std::vector<jobject> objects_;
};

TEST_F(AdsBridge, ShowReturnsTheJavaAnswer) {
    registerService(kInterstitial);
    registerService(kRewarded);
    AdsManager* ads = AdsManager::getInstance();

    EXPECT_FALSE(ads->showAds(ADS_TYPE_INTERSTITIAL));
    standins::script("InterstitialAdsJni.show", "true");
    EXPECT_TRUE(ads->showAds(ADS_TYPE_INTERSTITIAL));
    standins::script("RewardedAdsJni.show", "true");
    EXPECT_TRUE(ads->showAds(ADS_TYPE_REWARDED));
    EXPECT_EQ(standins::calls(),
              (std::vector<std::string>{"InterstitialAdsJni.show()", "InterstitialAdsJni.show()", "RewardedAdsJni.show()"}));
}

TEST_F(AdsBridge, BannerCallsReachJava) {
    registerService(kBanner);
    standins::script("BannerAdsJni.getAdViewWidth", "320");
    AdsManager* ads = AdsManager::getInstance();
    EXPECT_TRUE(ads->showAds(ADS_TYPE_BANNER));
    // The top layout reaches Java as the number 1, as the expected calls show.
    ads->setLayoutBanner(LAYOUT_TYPE_TOP);
    EXPECT_EQ(ads->getBannerWidth(), 320.0f);
    // Removing an interstitial makes no Java call: in the expected list the width query is
    // followed directly by the banner's remove.
    ads->removeAds(ADS_TYPE_INTERSTITIAL);
    ads->removeAds(ADS_TYPE_BANNER);
    EXPECT_EQ(standins::calls(), (std::vector<std::string>{"BannerAdsJni.show()", "BannerAdsJni.setLayout(1)",
                                                           "BannerAdsJni.getAdViewWidth()", "BannerAdsJni.remove()"}));
}

TEST_F(AdsBridge, RewardReportFromJavaReachesTheHook) {
    jobject rewarded = registerService(kRewarded);
    std::vector<std::string> seen;
    // Joins the three arguments into one text, so that a swapped or lost argument shows up in a
    // single comparison.
    AdsManager::getInstance()->rewardedHook = [&](const std::string& name, int amount, bool flag) {
        seen.push_back(name + "/" + std::to_string(amount) + "/" + (flag ? "true" : "false"));
    };
    jstring name = standins::string("gold");
    // The signature stands for a string, an int and a boolean, in the order of the arguments after
    // it; "gold", 5 and false give "gold/5/false".
    standins::callVoid(rewarded, "nativeOnRewarded", "(Ljava/lang/String;IZ)V", name, 5, JNI_FALSE);
    standins::callVoid(rewarded, "nativeOnRewarded", "(Ljava/lang/String;IZ)V", nullptr, 0, JNI_TRUE);
    standins::env()->DeleteLocalRef(name);
    EXPECT_EQ(seen, (std::vector<std::string>{"gold/5/false", "/0/true"})) << "a null name reads as empty";
}

TEST_F(AdsBridge, FullScreenCountChangesAfterTheHooks) {
    jobject interstitial = registerService(kInterstitial);
    AdsManager* ads = AdsManager::getInstance();
    std::vector<std::string> order;
    // Both hooks note whether a full-screen ad counts as showing at the moment they run, which is
    // how the order of hook and count becomes visible.
    ads->expandedHook = [&](ADS_TYPE type) {
        order.push_back("expanded " + std::to_string(type) + (ads->isFullScreenShowing() ? " showing" : " hidden"));
    };
    ads->collapsedHook = [&](ADS_TYPE type) {
        order.push_back("collapsed " + std::to_string(type) + (ads->isFullScreenShowing() ? " showing" : " hidden"));
    };
    standins::callVoid(interstitial, "nativeOnInterstitialExpanded", "()V");
    EXPECT_TRUE(ads->isFullScreenShowing());
    standins::callVoid(interstitial, "nativeOnInterstitialCollapsed", "()V");
    EXPECT_FALSE(ads->isFullScreenShowing());
    // Inside the expanded hook the count has not yet risen, so it reads hidden; inside the
    // collapsed hook it has not yet fallen, so it reads showing. Code in a hook that asks
    // isFullScreenShowing gets the state before the event. 2722 is the interstitial kind as a
    // number.
    EXPECT_EQ(order, (std::vector<std::string>{"expanded 2722 hidden", "collapsed 2722 showing"}));
}

// Keeps the events in arrival order with the kind as a number, so one list shows both what came
// and for which ad. It overrides just the two reports its test sends.
struct RecordingDelegate : AdsManagerDelegate {
    std::vector<std::string> events;
    void onAdsLoadFailed(const std::string& message, ADS_TYPE type) override {
        events.push_back("failed " + message + " " + std::to_string(type));
    }
    void onAdsClicked(ADS_TYPE type) override { events.push_back("clicked " + std::to_string(type)); }
};

TEST_F(AdsBridge, FailureReachesHookThenDelegateWithItsKind) {
    // Two kinds are registered together, so a report delivered with the wrong kind would show in
    // the numbers: 2724 for rewarded, 2720 for banner.
    jobject rewarded = registerService(kRewarded);
    jobject banner = registerService(kBanner);
    AdsManager* ads = AdsManager::getInstance();
    RecordingDelegate delegate;
    ads->setDelegate(&delegate);
    std::vector<std::string> hooks;
    // The order is checked from within the hook: had the delegate been told first, its list would
    // already hold the failure.
    ads->loadFailedHook = [&](const std::string& message, ADS_TYPE type) {
        hooks.push_back(message + " " + std::to_string(type));
        EXPECT_TRUE(delegate.events.empty()) << "the hook runs first";
    };
    jstring message = standins::string("no fill");
    standins::callVoid(rewarded, "nativeOnRewardedFailed", "(Ljava/lang/String;)V", message);
    standins::env()->DeleteLocalRef(message);
    // No clicked hook is set, so this also shows that an empty hook is passed over and the
    // delegate still hears the click.
    standins::callVoid(banner, "nativeOnBannerClicked", "()V");
    EXPECT_EQ(hooks, (std::vector<std::string>{"no fill 2724"}));
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"failed no fill 2724", "clicked 2720"}));
}

TEST_F(AdsBridge, ClassWithoutSetLayoutKeepsTheMethodsFoundBeforeIt) {
    engine::LogCapture log;
    // The object arrives as a global reference like those from registerService, so adding it to
    // objects_ leaves its release to TearDown.
    jobject lacking = standins::newObject("com/common/standin/BannerWithoutLayout");
    objects_.push_back(lacking);
    // Calls the entry point directly with the lacking class. The lookups run in sequence and end
    // at the first miss: show and remove come before setLayout and are kept, while the size
    // lookups after it are never made.
    Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(standins::env(), lacking);
    EXPECT_TRUE(log.contains("JNI get Java method setLayout Failed!"));
    EXPECT_FALSE(standins::env()->ExceptionCheck()) << "the lookup's NoSuchMethodError is cleared";

    AdsManager* ads = AdsManager::getInstance();
    ads->showAds(ADS_TYPE_BANNER);
    // With its method id unset this call must do nothing, and indeed no setLayout appears in the
    // expected calls.
    ads->setLayoutBanner(LAYOUT_TYPE_TOP);
    EXPECT_EQ(ads->getBannerWidth(), 0.0f) << "the size ids after the missing one stay unset";
    ads->removeAds(ADS_TYPE_BANNER);
    EXPECT_EQ(standins::calls(), (std::vector<std::string>{"BannerWithoutLayout.show()", "BannerWithoutLayout.remove()"}));

    registerService(kBanner);  // put the complete banner back for the other tests
}

TEST_F(AdsBridge, JavaExceptionIsClearedLoggedAndGivesTheDefault) {
    registerService(kInterstitial);
    engine::LogCapture log;
    // This script makes the Java method throw instead of answering, and the bridge then has to
    // supply the default, false for a show.
    standins::script("InterstitialAdsJni.show", "<throw>");
    EXPECT_FALSE(AdsManager::getInstance()->showAds(ADS_TYPE_INTERSTITIAL));
    EXPECT_TRUE(log.contains("Java exception after show: java.lang.IllegalStateException"));
    // JNI permits hardly any calls while an exception is pending, so one left uncleared would
    // spoil the next bridge call, wherever that is made.
    EXPECT_FALSE(standins::env()->ExceptionCheck());
    standins::script("InterstitialAdsJni.show", "true");
    EXPECT_TRUE(AdsManager::getInstance()->showAds(ADS_TYPE_INTERSTITIAL)) << "the bridge keeps working";
}

TEST_F(AdsBridge, SecondRegistrationReleasesTheReplacedObject) {
    JNIEnv* env = standins::env();
    // Registered without the fixture's helper on purpose: objects_ would hold a global reference
    // until TearDown and the object could never be collected.
    jobject first = standins::registerService(kRewarded);
    // A weak reference does not keep the object alive, and it compares equal to null once the
    // object has been collected. After the next line the bridge's own reference is the only one
    // this test knows of.
    jweak firstWeak = env->NewWeakGlobalRef(first);
    env->DeleteGlobalRef(first);
    // The replacement goes through the helper, since it has to live on until TearDown.
    registerService(kRewarded);

    standins::collectGarbage();
    EXPECT_TRUE(env->IsSameObject(firstWeak, nullptr)) << "the bridge still holds the first object";
    env->DeleteWeakGlobalRef(firstWeak);
    // Releasing the old object must leave the new one usable, so the bridge is called once more
    // after the collection.
    standins::script("RewardedAdsJni.show", "true");
    EXPECT_TRUE(AdsManager::getInstance()->showAds(ADS_TYPE_REWARDED));
}

// A report from an ad network's own thread must not touch the scene graph there: it waits for the next
// frame and then runs on the render thread.
TEST_F(AdsBridge, ReportFromSecondJavaThreadReachesTheSceneOnTheRenderThread) {
    jobject rewarded = registerService(kRewarded);
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->step(1.0f / 60);
    // Names the test's thread as the render thread, so that a report from any other thread is
    // queued instead of run in place.
    RenderThread::markCurrent();

    const std::thread::id renderThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    // The hook changes the scene graph as game code would, and notes the thread it runs on, so
    // both the place and the effect of the delivery can be checked.
    AdsManager::getInstance()->rewardedHook = [&](const std::string& name, int, bool) {
        threads.push_back(std::this_thread::get_id());
        engine::Node* badge = engine::Node::create();
        badge->setName(name);
        director->getRunningScene()->addChild(badge);
    };
    jstring name = standins::string("reward_badge");
    // The report has to be in the queue by the time this call returns, because the single step
    // below is expected to deliver it.
    standins::callVoid(rewarded, "reportRewardedFromThread", "(Ljava/lang/String;IZ)V", name, 1, JNI_FALSE);
    standins::env()->DeleteLocalRef(name);
    EXPECT_TRUE(threads.empty()) << "nothing runs on the Java thread";

    director->step(1.0f / 60);
    // An assertion that stops the test, since the next line reads the first element.
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads[0], renderThread);
    EXPECT_NE(director->getRunningScene()->getChildByName("reward_badge"), nullptr);

    // Undoes markCurrent, because the other tests here expect a report to run its hook at once,
    // without a frame.
    RenderThread::clear();
    director->reset();
}

} // namespace
