/*
 * Passes show to the Java bridge through one lazily created instance that is never destroyed.
 */
#include "platform/ads/InterstitialAds.h"

#include "platform/ads/InterstitialAdsJNI.h"

InterstitialAds* InterstitialAds::getInstance() {
    static InterstitialAds* instance = new InterstitialAds();
    return instance;
}

bool InterstitialAds::show() { return InterstitialAdsJNI::getInstance()->show(); }
