#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"
#include "platform/ads/AdsType.h"
#include "scene/SceneController.h"

/// The part of the loading layer that talks to the ads facade: it asks for the interstitial once the fade
/// into the loading scene is over and tells SceneController when an ad is on screen and when it is gone.
///
/// The facade's six hooks point at this layer from `showAd` until the interstitial collapses, a rewarded
/// outcome is reported or the layer leaves the stage (or goes). The most recently initialised loading layer
/// stays retained until the next one is initialised.
class LoadingLayerBase : public engine::Layer {
public:
    static constexpr const char* kRewardCheckKey = "rewardCallbackCheck";
    static constexpr float kRewardCheckDelay = 5.0f;

    /// Autoreleased, or null when initialisation fails.
    static LoadingLayerBase* create();
    /// The most recently initialised loading layer, or null.
    static LoadingLayerBase* getAdInstance() { return _adInstance.get(); }
    /// Lets go of the retained loading layer; for shutdown and tests.
    static void purgeAdInstance() { _adInstance.reset(); }

    ~LoadingLayerBase() override;

    /// The layer's own initialisation, then this layer becomes the retained current loading layer.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// Enters the loading state and asks for the armed ad on the next frame; with none armed, tells the
    /// controller that no ad is waited for.
    void onEnterTransitionDidFinish() override;

    /// Arms the layer to show an ad of `type` when the fade into its scene is over; a rewarded type is asked
    /// for at once. `flag` has no effect. Ignored while a rewarded video is on screen.
    virtual void showAd(ADS_TYPE type, bool flag = false);
    /// Asks for a rewarded video; a refusal is reported as SHOW_FAILED and empties the next-scene factory.
    bool showRewardAds();
    void registerAdsCallback();
    /// Empties all six hooks of the facade, whoever set them.
    void unRegisterAdsCallback();

    void onAdsLoaded(ADS_TYPE type);
    void onAdsLoadFailed(const std::string& message, ADS_TYPE type);
    void onAdsClicked(ADS_TYPE type);
    void onAdsExpanded(ADS_TYPE type);
    void onAdsCollapsed(ADS_TYPE type);
    void onAdsRewarded(const std::string& name, int amount, bool flag);
    /// Reports CHECK_EXPIRED: the rewarded video closed and no reward report followed.
    void rewardCallbackCheck(float dt);
    /// Dispatches "reward_callback" (the amount is not carried), then lets go of the hooks and the ad.
    void closeRewardAds(const std::string& name, int amount, bool flag, SceneController::RewardCode code);

    ADS_TYPE getAdType() const { return adType_; }
    bool isShowAd() const { return showAd_; }

protected:
    LoadingLayerBase() = default;

private:
    static engine::RefPtr<LoadingLayerBase> _adInstance;
    /// The layer whose handlers the hooks hold, so that a layer that goes without leaving the stage can
    /// take them back.
    static LoadingLayerBase* hookOwner_;

    ADS_TYPE adType_ = ADS_TYPE_INTERSTITIAL;
    bool armed_ = true;
    bool showAd_ = false;
};
