#pragma once

#include <string>

#include "platform/ads/AdsType.h"

/// Outcomes of every ad kind, tagged with the kind; every operation does nothing unless overridden.
class AdsManagerDelegate {
public:
    virtual void onAdsLoaded(ADS_TYPE /*type*/) {}
    virtual void onAdsLoadFailed(const std::string& /*message*/, ADS_TYPE /*type*/) {}
    virtual void onAdsClicked(ADS_TYPE /*type*/) {}
    virtual void onAdsExpanded(ADS_TYPE /*type*/) {}
    virtual void onAdsCollapsed(ADS_TYPE /*type*/) {}
    virtual void onAdsRewarded(const std::string& /*name*/, int /*amount*/, bool /*flag*/) {}

protected:
    ~AdsManagerDelegate() = default;
};
