/*
 * Forwards banner requests to the Java bridge and adds no checks of its own. The single instance
 * is created on first use and never destroyed, so pointers to it stay valid.
 */
#include "platform/ads/BannerAds.h"

#include "platform/ads/BannerAdsJNI.h"

BannerAds* BannerAds::getInstance() {
    static BannerAds* instance = new BannerAds();
    return instance;
}

void BannerAds::show() { BannerAdsJNI::getInstance()->show(); }

void BannerAds::remove() { BannerAdsJNI::getInstance()->remove(); }

void BannerAds::setLayout(LAYOUT_TYPE layout) { BannerAdsJNI::getInstance()->setLayout(static_cast<int>(layout)); }

float BannerAds::getBannerWidth() { return BannerAdsJNI::getInstance()->getBannerWidth(); }

float BannerAds::getBannerHeight() { return BannerAdsJNI::getInstance()->getBannerHeight(); }
