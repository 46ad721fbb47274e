#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdsType.h"

class BannerAdsDelegate;

/// The banner: requests go to its Java bridge; the bridge's reports call the slots, then the delegate.
class BannerAds {
public:
    static BannerAds* getInstance();

    void show();
    void remove();
    void setLayout(LAYOUT_TYPE layout);
    /// The Java side's pixel sizes; 0 while no Java banner is registered.
    float getBannerWidth();
    float getBannerHeight();

    void setDelegate(BannerAdsDelegate* delegate) { delegate_ = delegate; }
    BannerAdsDelegate* getDelegate() const { return delegate_; }

    // Outcome slots, each empty or holding one function.
    std::function<void()> loadedCallback;
    std::function<void(const std::string& message)> loadFailedCallback;
    std::function<void()> clickedCallback;
    std::function<void()> expandedCallback;
    std::function<void()> collapsedCallback;

private:
    BannerAds() = default;

    BannerAdsDelegate* delegate_ = nullptr;
};
