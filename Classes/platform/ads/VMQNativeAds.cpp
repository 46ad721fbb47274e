/*
 * Passes each native-ad request straight to NativeBannerAdsJNI and keeps no copy of the settings,
 * so isAutoShow asks Java every time. Requests made before the Java object is registered have no
 * effect.
 */
#include "platform/ads/VMQNativeAds.h"

#include <iostream>

#include "platform/ads/NativeBannerAdsJNI.h"

VMQNativeAds* VMQNativeAds::getInstance() {
    static VMQNativeAds* instance = new VMQNativeAds();
    return instance;
}

void VMQNativeAds::show() { NativeBannerAdsJNI::getInstance()->show(); }

void VMQNativeAds::preload() {
    std::cout << "VMQNativeAds" << std::endl;
    NativeBannerAdsJNI::getInstance()->preload();
}

void VMQNativeAds::setAutoShow(bool autoShow) { NativeBannerAdsJNI::getInstance()->setAutoShow(autoShow); }

bool VMQNativeAds::isAutoShow() { return NativeBannerAdsJNI::getInstance()->isAutoShow(); }

void VMQNativeAds::remove() { NativeBannerAdsJNI::getInstance()->remove(); }

void VMQNativeAds::setVisible(bool visible) { NativeBannerAdsJNI::getInstance()->setVisible(visible); }

void VMQNativeAds::setDebugMode(bool debug) { NativeBannerAdsJNI::getInstance()->setDebugMode(debug); }

// Java receives the enumerator's numeric value, so renumbering NativeAdsLayoutType changes which
// layout is requested.
void VMQNativeAds::setLayout(NativeAdsLayoutType layout) {
    NativeBannerAdsJNI::getInstance()->setLayout(static_cast<int>(layout));
}
