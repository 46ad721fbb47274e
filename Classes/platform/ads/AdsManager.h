#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdsType.h"
#include "platform/ads/BannerAdsDelegate.h"
#include "platform/ads/InterstitialAdsDelegate.h"
#include "platform/ads/RewardedAdsDelegate.h"

class AdsManagerDelegate;

/// The one ads facade the scenes talk to: show and remove by kind, and six outcome hooks that report what
/// the platform says. Each hook is a single slot: the last assignment wins.
class AdsManager : public BannerAdsDelegate, public InterstitialAdsDelegate, public RewardedAdsDelegate {
public:
    static AdsManager* getInstance();

    /// Interstitial and rewarded: the platform's answer (false while no Java object is registered).
    /// Banner: asks for it and answers true. Any other value: false.
    bool showAds(ADS_TYPE type);
    /// Removes the banner; other kinds are ignored.
    void removeAds(ADS_TYPE type);
    void setLayoutBanner(LAYOUT_TYPE layout);
    float getBannerWidth();
    float getBannerHeight();
    /// True while more interstitials and rewarded videos have expanded than collapsed.
    bool isFullScreenShowing() const { return fullScreenCount_ > 0; }

    void setDelegate(AdsManagerDelegate* delegate) { delegate_ = delegate; }
    AdsManagerDelegate* getDelegate() const { return delegate_; }

    // Outcome hooks, run before the full-screen count changes.
    std::function<void(ADS_TYPE type)> loadedHook;
    std::function<void(const std::string& message, ADS_TYPE type)> loadFailedHook;
    std::function<void(ADS_TYPE type)> clickedHook;
    std::function<void(ADS_TYPE type)> expandedHook;
    std::function<void(ADS_TYPE type)> collapsedHook;
    /// `flag` true means the video did not earn the reward.
    std::function<void(const std::string& name, int amount, bool flag)> rewardedHook;

    void onBannerLoaded() override;
    void onBannerLoadFailed(const std::string& message) override;
    void onBannerClicked() override;
    void onBannerExpanded() override;
    void onBannerCollapsed() override;
    virtual void initBannerAdsDelegate();
    virtual void initInterstitialAdsDelegate();
    virtual void initRewardedAdsDelegate();
    virtual void initNativeAdsDelegate();
    void onInterstitialLoaded() override;
    void onInterstitialFailed(const std::string& message) override;
    void onInterstitialClicked() override;
    void onInterstitialExpanded() override;
    void onInterstitialCollapsed() override;
    void onRewardedLoaded() override;
    void onRewardedFailed(const std::string& message) override;
    void onRewardedClicked() override;
    void onRewardedExpanded() override;
    void onRewarded(const std::string& name, int amount, bool flag) override;
    void onRewardedCollapsed() override;

private:
    AdsManager();
    virtual ~AdsManager() = default;

    static AdsManager* instance_;

    int fullScreenCount_ = 0;
    AdsManagerDelegate* delegate_ = nullptr;
};
