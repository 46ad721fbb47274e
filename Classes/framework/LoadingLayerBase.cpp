#include "framework/LoadingLayerBase.h"

#include "engine/action/CallFunc.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "framework/RewardAdsInfo.h"
#include "platform/ads/AdsManager.h"
#include "scene/LoadingScene.h"

engine::RefPtr<LoadingLayerBase> LoadingLayerBase::_adInstance;
LoadingLayerBase* LoadingLayerBase::hookOwner_ = nullptr;

LoadingLayerBase* LoadingLayerBase::create() {
    auto* layer = new LoadingLayerBase();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LoadingLayerBase::~LoadingLayerBase() {
    // A layer armed but never on stage (a second change in the same frame) must not leave hooks behind.
    if (hookOwner_ == this) unRegisterAdsCallback();
}

bool LoadingLayerBase::init() {
    if (!engine::Layer::init()) return false;
    _adInstance = this;
    return true;
}

void LoadingLayerBase::onEnter() {
    engine::Layer::onEnter();
}

void LoadingLayerBase::onExit() {
    engine::Layer::onExit();
    unRegisterAdsCallback();
    SceneController::getInstance()->exitLoading();
    showAd_ = false;
}

void LoadingLayerBase::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    SceneController* controller = SceneController::getInstance();
    controller->enterLoading();
    if (showAd_ && adType_ != ADS_TYPE_REWARDED) {
        const ADS_TYPE type = adType_;
        // One frame later, when the loading scene is on screen on its own.
        runAction(engine::Sequence::create(engine::CallFunc::create([this, type] {
            // An interstitial of another's (the one shown on coming back from the background) may have
            // closed since showAd and taken the hooks with it: this ad's own reports must be heard.
            registerAdsCallback();
            // Waited for only when it came up: a refused one never reports closing. One already on screen
            // that refused it is still heard closing.
            if (AdsManager::getInstance()->showAds(type) && type == ADS_TYPE_INTERSTITIAL)
                SceneController::getInstance()->setAdClose(false);
        })));
    } else if (!showAd_) {
        controller->setAdClose(true);
    }
}

void LoadingLayerBase::showAd(ADS_TYPE type, bool /*flag*/) {
    SceneController* controller = SceneController::getInstance();
    if (!armed_) {
        // Only reachable after a background return; the flag that leads here is never set.
        armed_ = true;
        controller->enterForeground();
        return;
    }
    if (controller->isShowRewardingAds()) return;
    registerAdsCallback();
    if (type == ADS_TYPE_REWARDED && !showRewardAds()) return;
    if (getParent() == nullptr) {
        LoadingScene* scene = LoadingScene::create();
        if (scene != nullptr) {
            scene->addLoadingLayer(this);
            controller->pushScene(scene);
        }
    }
    adType_ = type;
    showAd_ = true;
}

bool LoadingLayerBase::showRewardAds() {
    if (AdsManager::getInstance()->showAds(ADS_TYPE_REWARDED)) return true;
    closeRewardAds("", 0, true, SceneController::SHOW_FAILED);
    SceneController::getInstance()->setNextScene(nullptr);
    return false;
}

void LoadingLayerBase::registerAdsCallback() {
    AdsManager* ads = AdsManager::getInstance();
    ads->loadedHook = [this](ADS_TYPE type) { onAdsLoaded(type); };
    ads->loadFailedHook = [this](const std::string& message, ADS_TYPE type) {
        onAdsLoadFailed(message, type);
    };
    ads->clickedHook = [this](ADS_TYPE type) { onAdsClicked(type); };
    ads->expandedHook = [this](ADS_TYPE type) { onAdsExpanded(type); };
    ads->collapsedHook = [this](ADS_TYPE type) { onAdsCollapsed(type); };
    ads->rewardedHook = [this](const std::string& name, int amount, bool flag) {
        onAdsRewarded(name, amount, flag);
    };
    hookOwner_ = this;
}

void LoadingLayerBase::unRegisterAdsCallback() {
    AdsManager* ads = AdsManager::getInstance();
    ads->loadedHook = nullptr;
    ads->loadFailedHook = nullptr;
    ads->clickedHook = nullptr;
    ads->expandedHook = nullptr;
    ads->collapsedHook = nullptr;
    ads->rewardedHook = nullptr;
    hookOwner_ = nullptr;
}

void LoadingLayerBase::onAdsLoaded(ADS_TYPE type) {
    // An interstitial that finishes loading while the loading scene is up is shown then.
    if (SceneController::getInstance()->isInloading() && type == adType_ && adType_ != ADS_TYPE_REWARDED) {
        AdsManager::getInstance()->showAds(type);
    }
}

void LoadingLayerBase::onAdsLoadFailed(const std::string& /*message*/, ADS_TYPE type) {
    if (type == ADS_TYPE_INTERSTITIAL) {
        SceneController::getInstance()->setAdClose(true);
    } else if (type == ADS_TYPE_REWARDED) {
        closeRewardAds("", 0, true, SceneController::LOAD_FAILED);
    }
}

void LoadingLayerBase::onAdsClicked(ADS_TYPE /*type*/) {}

void LoadingLayerBase::onAdsExpanded(ADS_TYPE type) {
    SceneController* controller = SceneController::getInstance();
    if (type == ADS_TYPE_INTERSTITIAL) {
        controller->setAdClose(false);
        controller->setAdsShow();
    } else if (type == ADS_TYPE_REWARDED) {
        controller->setShowRewardingAds(true);
        controller->setAdsShow();
        controller->setAdClose(false);
    }
}

void LoadingLayerBase::onAdsCollapsed(ADS_TYPE type) {
    if (type == ADS_TYPE_INTERSTITIAL) {
        SceneController::getInstance()->setAdClose(true);
        if (SceneController::getInstance()->isEnterBackground()) armed_ = false;
        unRegisterAdsCallback();
    } else if (type == ADS_TYPE_REWARDED) {
        scheduleOnce([this](float dt) { rewardCallbackCheck(dt); }, kRewardCheckDelay, kRewardCheckKey);
    }
}

void LoadingLayerBase::onAdsRewarded(const std::string& name, int amount, bool flag) {
    unschedule(kRewardCheckKey);
    closeRewardAds(name, amount, flag, SceneController::REWARDED);
}

void LoadingLayerBase::rewardCallbackCheck(float /*dt*/) {
    closeRewardAds("", 0, false, SceneController::CHECK_EXPIRED);
}

void LoadingLayerBase::closeRewardAds(const std::string& name, int /*amount*/, bool flag,
                                      SceneController::RewardCode code) {
    RewardAdsInfo info;
    info.name = name;
    info.flag = flag;
    info.code = code;
    getEventDispatcher()->dispatchCustomEvent(kRewardCallbackEvent, &info);
    unRegisterAdsCallback();
    SceneController* controller = SceneController::getInstance();
    controller->setShowRewardingAds(false);
    controller->setAdClose(true);
    if (controller->isEnterBackground()) armed_ = false;
}
