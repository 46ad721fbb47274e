#pragma once

#include <functional>
#include <string>

class RewardedAdsDelegate;

/// Rewarded videos: requests go to the Java bridge; reports call the slots, then the delegate.
class RewardedAds {
public:
    static RewardedAds* getInstance();

    /// The Java side's answer; false while no Java object is registered.
    bool show();

    void setDelegate(RewardedAdsDelegate* delegate) { delegate_ = delegate; }
    RewardedAdsDelegate* getDelegate() const { return delegate_; }

    std::function<void()> loadedCallback;
    std::function<void(const std::string& message)> loadFailedCallback;
    std::function<void()> clickedCallback;
    std::function<void()> expandedCallback;
    /// `flag` true means the video did not earn the reward.
    std::function<void(const std::string& name, int amount, bool flag)> rewardedCallback;
    std::function<void()> collapsedCallback;

private:
    RewardedAds() = default;

    RewardedAdsDelegate* delegate_ = nullptr;
};
