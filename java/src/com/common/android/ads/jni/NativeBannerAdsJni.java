package com.common.android.ads.jni;

import com.common.jni.GameLibrary;

/** Desktop native ads: never shown. */
public class NativeBannerAdsJni {
    static {
        GameLibrary.load();
    }

    private boolean autoShow;

    public static NativeBannerAdsJni register() {
        NativeBannerAdsJni ads = new NativeBannerAdsJni();
        ads.nativeInit();
        return ads;
    }

    public void preload() {}

    public void setAutoShow(boolean autoShow) {
        this.autoShow = autoShow;
    }

    public void show() {}

    public boolean isAutoShow() {
        return autoShow;
    }

    public void setVisible(boolean visible) {}

    public void remove() {}

    public void setDebugMode(boolean debug) {}

    public void setLayout(int layout) {}

    public native void nativeInit();
    public native void nativeOnNativeAdsLoaded();
    public native void nativeOnNativeAdsFailed(String message);
    public native void nativeOnNativeAdsClicked();
    public native void nativeOnNativeAdsCollapsed();
    public native void nativeOnNativeAdsExpanded();
}
