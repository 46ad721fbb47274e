package com.common.android.ads.jni;

import com.common.jni.GameLibrary;

/** Desktop banner: there is no room for one beside the game's window, so every call is a no-op. */
public class BannerAdsJni {
    static {
        GameLibrary.load();
    }

    public static BannerAdsJni register() {
        BannerAdsJni banner = new BannerAdsJni();
        banner.nativeInit();
        return banner;
    }

    public void show() {}

    public void remove() {}

    public void setLayout(int layout) {}

    public int getAdViewWidth() {
        return 0;
    }

    public int getAdViewHeight() {
        return 0;
    }

    public native void nativeInit();
    public native void nativeOnBannerLoaded();
    public native void nativeOnBannerFailed(String message);
    public native void nativeOnBannerClicked();
    public native void nativeOnBannerCollapsed();
    public native void nativeOnBannerExpanded();
}
