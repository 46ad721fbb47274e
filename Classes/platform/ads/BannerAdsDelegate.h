#pragma once

#include <string>

/// Banner outcomes reported by the Java side; every operation does nothing unless overridden.
class BannerAdsDelegate {
public:
    virtual void onBannerLoaded() {}
    virtual void onBannerLoadFailed(const std::string& /*message*/) {}
    virtual void onBannerClicked() {}
    virtual void onBannerExpanded() {}
    virtual void onBannerCollapsed() {}

protected:
    ~BannerAdsDelegate() = default;
};
