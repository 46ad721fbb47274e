/*
 * Takes a locked item from tap to unlock: `request` stores what was tapped and starts the video,
 * and a custom event later brings the result to `onOutcome`. A handled outcome first empties the
 * pending request through `take` and then works on that local copy, so a new request made
 * meanwhile is not disturbed. The video and the interstitial both end in `afterRewardAds`, which
 * stores the unlock before the widgets are refreshed.
 */
#include "scene/design/RewardUnlockFlow.h"

#include <cstdio>
#include <utility>

#include "component/helper/RewardManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "framework/AdloadingLayerPage.h"
#include "framework/CMAudioUtil.h"
#include "framework/RewardAdsInfo.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/system/VMQInternalLibManager.h"
#include "widgets/UnlockDecor.h"

RewardUnlockFlow::RewardUnlockFlow(engine::Node* owner, Refresh refresh, float crossDelay)
    : owner_(owner), refresh_(std::move(refresh)), crossDelay_(crossDelay) {
    // The callback captures a bare `this`, so the listener is kept for the destructor to remove;
    // left registered, it would call into a destroyed flow.
    listener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        kRewardCallbackEvent, [this](engine::EventCustom* event) {
            if (const auto* info = static_cast<const RewardAdsInfo*>(event->getUserData())) onOutcome(*info);
        });
}

RewardUnlockFlow::~RewardUnlockFlow() {
    if (listener_) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
}

// A second call while one is pending replaces it, and the next outcome then answers the newer tap.
bool RewardUnlockFlow::request(const std::string& key, int index, engine::Node* icon,
                               const std::string& rewardIdValue) {
    VMQInternalLibManager* platform = VMQInternalLibManager::getInstance();
    if (!platform->checkNetworkAvailable()) {
        platform->popAlertDialog(kNoNetworkAlert);
        return false;
    }
    // Armed before the video is asked for: a refusal is reported during showReward.
    request_ = Request{key, index, engine::RefPtr<engine::Node>(icon)};
    pending_ = true;
    RewardManager::getInstance()->setRewardId(rewardIdValue);
    AdloadingLayerPage::getInstance()->showReward();
    return true;
}

// Key and index stay readable in `request_`, while the only icon reference left is the returned
// copy's, dropped when the caller is done with it.
RewardUnlockFlow::Request RewardUnlockFlow::take() {
    pending_ = false;
    Request taken = request_;
    request_.icon.reset();
    return taken;
}

void RewardUnlockFlow::onOutcome(const RewardAdsInfo& info) {
    // A stray outcome (a second report, or one for another screen's request) must not unlock whatever
    // was asked for last.
    if (!pending_) return;
    VMQInternalLibManager* platform = VMQInternalLibManager::getInstance();
    switch (info.code) {
        case SceneController::REWARDED:
        case SceneController::CHECK_EXPIRED: {
            const Request request = take();
            // Both codes arrive here, and the flag decides: set means the failure alert and no
            // unlock, clear means the reward.
            if (info.flag) {
                platform->popAlertDialog(kFailedAlert);
                return;
            }
            Analytics::getInstance()->sendEvent(kAnalyticsEvent, kAnalyticsValue);
            afterRewardAds(request);
            CMAudioUtil::getInstance()->playEffect(kRewardSound);
            platform->popAlertDialog(kRewardAlert);
            return;
        }
        case SceneController::SHOW_FAILED: {
            const Request request = take();
            if (AdsManager::getInstance()->showAds(ADS_TYPE_INTERSTITIAL)) {
                afterCross(request);
            } else {
                platform->popAlertDialog(kNoNetworkAlert);
            }
            return;
        }
        case SceneController::LOAD_FAILED:
            // The result is discarded on purpose: this ends the request and releases the icon
            // without any alert.
            take();
            return;
        default:
            // Not an outcome the relay sends; the request stays pending.
            return;
    }
}

void RewardUnlockFlow::afterCross(const Request& request) {
    // Without an owner there is no node to run the delay on, so the unlock happens at once
    // whatever `crossDelay_` says.
    if (crossDelay_ <= 0.0f || owner_ == nullptr) {
        afterRewardAds(request);
        CMAudioUtil::getInstance()->playEffect(kRewardSound);
        return;
    }
    CMAudioUtil::getInstance()->playEffect(kRewardSound);
    // On the owner, so the unlock cannot outlive the screen that asked for it.
    owner_->runAction(engine::Sequence::create(engine::DelayTime::create(crossDelay_),
                                               engine::CallFunc::create([this, request] { afterRewardAds(request); })));
}

void RewardUnlockFlow::afterRewardAds(const Request& request) {
    char rewardId[512];
    // Key "bag" with index 12 gives "bag12"; the buffer holds 511 characters and the terminator.
    std::snprintf(rewardId, sizeof rewardId, "%s%d", request.key.c_str(), request.index);
    RewardManager::getInstance()->rewardById(rewardId);
    if (refresh_) refresh_(request.key, request.index);
    // Tested after the refresh, which may itself have rebuilt the widgets and detached the icon;
    // the held reference keeps the pointer valid even then.
    if (request.icon && request.icon->getParent() != nullptr) unlockdecor::playSparkle(request.icon.get());
}
