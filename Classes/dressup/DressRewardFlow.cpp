/*
 * Carries a tap on a locked item through to its reward. A request is stored and marked pending
 * before the video is asked for, and the outcome that arrives later is matched to it only by that
 * mark. Outcomes then branch into the unlock action, an interstitial with its own follow-up, or an
 * alert. All platform calls go through the services object, so the branching itself touches no
 * singleton.
 */
#include "dressup/DressRewardFlow.h"

#include <cstdio>

#include "component/helper/RewardManager.h"
#include "framework/AdloadingLayerPage.h"
#include "framework/CMAudioUtil.h"
#include "framework/RewardAdsInfo.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/system/VMQInternalLibManager.h"

bool DressRewardFlow::Services::networkAvailable() {
    return VMQInternalLibManager::getInstance()->checkNetworkAvailable();
}

void DressRewardFlow::Services::alert(const std::string& text) {
    VMQInternalLibManager::getInstance()->popAlertDialog(text.c_str());
}

void DressRewardFlow::Services::requestVideo(const std::string& rewardId) {
    RewardManager::getInstance()->setRewardId(rewardId);
    AdloadingLayerPage::getInstance()->showReward();
}

bool DressRewardFlow::Services::showInterstitial() {
    return AdsManager::getInstance()->showAds(ADS_TYPE_INTERSTITIAL);
}

void DressRewardFlow::Services::reportPlayed() {
    Analytics::getInstance()->sendEvent("RewaredAds", "Play Successful.");
}

void DressRewardFlow::Services::playEffect(const std::string& file) {
    CMAudioUtil::getInstance()->playEffect(file);
}

DressRewardFlow::DressRewardFlow(Action unlock, Action afterCross, std::unique_ptr<Services> services)
    : unlock_(std::move(unlock)),
      afterCross_(std::move(afterCross)),
      services_(services ? std::move(services) : std::make_unique<Services>()) {}

void DressRewardFlow::request(const std::string& key, long index, engine::Node* item) {
    // Leaves before anything is stored, so an earlier request that is still pending stays as it
    // was.
    if (!services_->networkAvailable()) {
        services_->alert(kNoNetwork);
        return;
    }
    request_.key = key;
    request_.index = index;
    request_.item = item;
    pending_ = true;
    char rewardId[160];
    // Key "top" and index 3 give "top_3". A longer id is cut at 159 characters.
    std::snprintf(rewardId, sizeof rewardId, "%s_%ld", key.c_str(), index);
    // A refused video reports at once, inside this call: the request is pending by then.
    services_->requestVideo(rewardId);
}

void DressRewardFlow::onOutcome(const RewardAdsInfo& info) {
    if (!pending_) return;
    // Cleared before any handler runs: a request made inside a handler stays pending, and a
    // repeated outcome stops at the check above.
    pending_ = false;
    // A copy: the handlers may start a new request.
    const Request request = request_;
    switch (info.code) {
        case SceneController::REWARDED:
        case SceneController::CHECK_EXPIRED:
            // A set flag means failure here, even under a rewarded code: no report and no unlock,
            // just the alert.
            if (info.flag) {
                services_->alert(kVideoFailed);
                return;
            }
            services_->reportPlayed();
            if (unlock_) unlock_(request);
            services_->playEffect(kGotSound);
            services_->alert(kRewarded);
            return;
        case SceneController::SHOW_FAILED:
            if (services_->showInterstitial()) {
                if (afterCross_) afterCross_(request);
            } else {
                services_->alert(kNoNetwork);
            }
            return;
        // Any other code still uses up the pending request, without an alert or an unlock.
        default:
            return;
    }
}
