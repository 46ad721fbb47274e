#pragma once

#include <string>

/// Rewarded-video outcomes reported by the Java side; every operation does nothing unless overridden.
class RewardedAdsDelegate {
public:
    virtual void onRewardedLoaded() {}
    virtual void onRewardedFailed(const std::string& /*message*/) {}
    virtual void onRewardedClicked() {}
    virtual void onRewardedExpanded() {}
    /// `flag` true means the video did not earn the reward.
    virtual void onRewarded(const std::string& /*name*/, int /*amount*/, bool /*flag*/) {}
    virtual void onRewardedCollapsed() {}

protected:
    ~RewardedAdsDelegate() = default;
};
