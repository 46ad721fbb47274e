/*
 * Declares the singleton through which native-ad requests go out and whose slots and delegate
 * receive the reports.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdsType.h"

class BannerAdsDelegate;

/// Native ads, which the game never shows: every call forwards to the native-ad bridge.
class VMQNativeAds {
public:
    static VMQNativeAds* getInstance();

    void show();
    void preload();
    void setAutoShow(bool autoShow);
    bool isAutoShow();
    void remove();
    void setVisible(bool visible);
    void setDebugMode(bool debug);
    void setLayout(NativeAdsLayoutType layout);

    // The pointer is not owned. Pass null before the delegate is destroyed, or the next report
    // would call a dead object.
    void setDelegate(BannerAdsDelegate* delegate) { delegate_ = delegate; }
    BannerAdsDelegate* getDelegate() const { return delegate_; }

    // Slots start empty and are skipped until assigned. Reports read them on the render thread
    // without a lock, so assign them there.
    std::function<void()> loadedCallback;
    std::function<void(const std::string& message)> loadFailedCallback;
    std::function<void()> clickedCallback;
    std::function<void()> expandedCallback;
    std::function<void()> collapsedCallback;

private:
    VMQNativeAds() = default;

    BannerAdsDelegate* delegate_ = nullptr;
};
