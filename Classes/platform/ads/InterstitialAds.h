#pragma once

#include <functional>
#include <string>

class InterstitialAdsDelegate;

/// Full-screen interstitials: requests go to the Java bridge; reports call the slots, then the delegate.
class InterstitialAds {
public:
    static InterstitialAds* getInstance();

    /// The Java side's answer; false while no Java object is registered.
    bool show();

    void setDelegate(InterstitialAdsDelegate* delegate) { delegate_ = delegate; }
    InterstitialAdsDelegate* getDelegate() const { return delegate_; }

    std::function<void()> loadedCallback;
    std::function<void(const std::string& message)> loadFailedCallback;
    std::function<void()> clickedCallback;
    std::function<void()> expandedCallback;
    std::function<void()> collapsedCallback;

private:
    InterstitialAds() = default;

    InterstitialAdsDelegate* delegate_ = nullptr;
};
