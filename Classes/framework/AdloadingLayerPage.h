#pragma once

#include <string>

#include "platform/ads/AdsManagerDelegate.h"
#include "scene/SceneController.h"

/// Plays rewarded videos for the scenes and reports each outcome once as the event "reward_callback"
/// (user data RewardAdsInfo). It unlocks nothing itself: the listening scene decides.
///
/// While a request is pending the relay holds the ads facade's load-failed and rewarded hooks; the first
/// outcome through them lets go of both. A video closed without a reward report dispatches nothing and
/// leaves the relay waiting.
class AdloadingLayerPage : public AdsManagerDelegate {
public:
    /// The one relay, made on first use and kept for the run.
    static AdloadingLayerPage* getInstance();

    /// Asks for a rewarded video; a refusal is reported (SHOW_FAILED) before this returns.
    void showReward();
    /// Sets the facade's load-failed and rewarded hooks to this relay; the other four are left alone.
    void registerAdsCallback();
    /// Empties the facade's load-failed and rewarded hooks, whoever set them.
    void unRegisterAdsCallback();

    /// A rewarded load failure is reported as LOAD_FAILED; other kinds are ignored.
    void onAdsLoadFailed(const std::string& message, ADS_TYPE type) override;
    void onAdsRewarded(const std::string& name, int amount, bool flag) override;

    /// Dispatches one outcome (the amount is not carried), then disarms and tells the scene-change
    /// controller that no rewarded video holds the screen any more.
    void closeRewardAds(const std::string& name, int amount, bool flag, SceneController::RewardCode code);

private:
    AdloadingLayerPage() = default;

    static AdloadingLayerPage* m_pInstance;
};
