/*
 * Runs one rewarded ad request and turns its outcome into a single kind of event. showReward
 * either installs hooks on the ads manager or reports failure at once; a failed load, a reward and
 * a refused request all end in closeRewardAds, which sends the event, removes the hooks and resets
 * the controller's flags.
 */
#include "framework/AdloadingLayerPage.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "framework/RewardAdsInfo.h"
#include "platform/ads/AdsManager.h"

AdloadingLayerPage* AdloadingLayerPage::m_pInstance = nullptr;

AdloadingLayerPage* AdloadingLayerPage::getInstance() {
    if (m_pInstance == nullptr) m_pInstance = new AdloadingLayerPage();
    return m_pInstance;
}

void AdloadingLayerPage::showReward() {
    // The hooks go on after the request, so an outcome has to come from a later report of the platform.
    if (AdsManager::getInstance()->showAds(ADS_TYPE_REWARDED)) {
        registerAdsCallback();
    } else {
        // The flag is true for failures as well, so a listener has to read the code to tell them
        // from a reward.
        closeRewardAds("", 0, true, SceneController::SHOW_FAILED);
    }
}

void AdloadingLayerPage::registerAdsCallback() {
    AdsManager* ads = AdsManager::getInstance();
    ads->loadFailedHook = [this](const std::string& message, ADS_TYPE type) {
        onAdsLoadFailed(message, type);
    };
    ads->rewardedHook = [this](const std::string& name, int amount, bool flag) {
        onAdsRewarded(name, amount, flag);
    };
}

void AdloadingLayerPage::unRegisterAdsCallback() {
    AdsManager* ads = AdsManager::getInstance();
    ads->loadFailedHook = nullptr;
    ads->rewardedHook = nullptr;
}

void AdloadingLayerPage::onAdsLoadFailed(const std::string& /*message*/, ADS_TYPE type) {
    // A failed load of another ad type is ignored and leaves the hooks in place, still waiting for
    // the rewarded one.
    if (type == ADS_TYPE_REWARDED) closeRewardAds("", 0, true, SceneController::LOAD_FAILED);
}

void AdloadingLayerPage::onAdsRewarded(const std::string& name, int amount, bool flag) {
    closeRewardAds(name, amount, flag, SceneController::REWARDED);
}

void AdloadingLayerPage::closeRewardAds(const std::string& name, int /*amount*/, bool flag,
                                        SceneController::RewardCode code) {
    RewardAdsInfo info;
    info.name = name;
    info.flag = flag;
    info.code = code;
    // The event carries the address of a local, so a listener must copy what it needs and not keep
    // the pointer.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kRewardCallbackEvent, &info);
    unRegisterAdsCallback();
    SceneController* controller = SceneController::getInstance();
    controller->setShowRewardingAds(false);
    controller->setAdClose(true);
}
