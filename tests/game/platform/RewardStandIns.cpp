/*
 * Sets up and tears down the Java side of a rewarded unlock: start() registers five services and
 * scripts their basic answers, and a test then plays the platform by firing the rewarded video's
 * native callbacks. What the game asked of the platform is read back from the shared call record.
 * start() must run before the report methods, which need the rewarded object it keeps.
 */
#include "RewardStandIns.h"

#include "StandIns.h"
#include "platform/ads/AdsManager.h"

namespace standins {
namespace {

void clearAdHooks() {
    AdsManager* ads = AdsManager::getInstance();
    ads->loadFailedHook = nullptr;
    ads->rewardedHook = nullptr;
}

} // namespace

void RewardServices::start(int listed) {
    for (const char* service :
         {"com/common/android/system/SystemFunction", "com/common/android/ads/jni/BannerAdsJni",
          "com/common/android/ads/jni/InterstitialAdsJni", "com/common/android/analyticscenter/AnalyticsCenterJni"}) {
        services_.push_back(registerService(service));
    }
    rewarded_ = registerService("com/common/android/ads/jni/RewardedAdsJni");
    // Has to stand between registering and scripting: it drops recorded calls and also scripted
    // answers, so the two scripts below would be lost if it ran later.
    reset();
    script("SystemFunction.listAssetFiles", std::to_string(listed));
    script("SystemFunction.checkNetworkAvailable", "true");
    clearAdHooks();
}

void RewardServices::stop() {
    clearAdHooks();
    for (jobject service : services_) env()->DeleteGlobalRef(service);
    services_.clear();
    if (rewarded_ != nullptr) env()->DeleteGlobalRef(rewarded_);
    rewarded_ = nullptr;
}

std::vector<std::string> RewardServices::alerts() {
    std::vector<std::string> texts;
    const std::string prefix = "SystemFunction.popAlertDialog(";
    // Cuts the argument out of a recorded line. For "SystemFunction.popAlertDialog(Save Failed!)"
    // the prefix has 30 of 43 characters, so 43 - 30 - 1 = 12 remain, "Save Failed!", without the
    // closing bracket.
    for (const std::string& call : callsOf(prefix)) texts.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
    return texts;
}

int RewardServices::countCalls(const std::string& prefix) {
    return static_cast<int>(callsOf(prefix).size());
}

void RewardServices::reportReward(bool flag) {
    callVoid(rewarded_, "nativeOnRewarded", "(Ljava/lang/String;IZ)V", string("coins"), 1, static_cast<jboolean>(flag));
}

void RewardServices::reportRewardedLoadFailed() {
    callVoid(rewarded_, "nativeOnRewardedFailed", "(Ljava/lang/String;)V", string("no fill"));
}

} // namespace standins
