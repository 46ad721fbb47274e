/*
 * Forwards show to the Java bridge, whose reports return through this singleton.
 */
#include "platform/ads/RewardedAds.h"

#include "platform/ads/RewardedAdsJNI.h"

RewardedAds* RewardedAds::getInstance() {
    static RewardedAds* instance = new RewardedAds();
    return instance;
}

bool RewardedAds::show() { return RewardedAdsJNI::getInstance()->show(); }
