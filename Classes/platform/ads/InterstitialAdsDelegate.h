#pragma once

#include <string>

/// Interstitial outcomes reported by the Java side; every operation does nothing unless overridden.
class InterstitialAdsDelegate {
public:
    virtual void onInterstitialLoaded() {}
    virtual void onInterstitialFailed(const std::string& /*message*/) {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpanded() {}
    virtual void onInterstitialCollapsed() {}

protected:
    ~InterstitialAdsDelegate() = default;
};
