package com.common.android.ads.jni;

import com.common.jni.GameLibrary;
import com.common.standin.Recorder;

/** Test stand-in for the banner service: records calls, answers what the test scripted. */
public class BannerAdsJni {
    static {
        GameLibrary.load();
    }

    /** Registers a new stand-in with the library, as the app does at start. */
    public static BannerAdsJni register() {
        BannerAdsJni banner = new BannerAdsJni();
        banner.nativeInit();
        return banner;
    }

    public void show() {
        Recorder.record("BannerAdsJni.show");
    }

    public void remove() {
        Recorder.record("BannerAdsJni.remove");
    }

    public void setLayout(int layout) {
        Recorder.record("BannerAdsJni.setLayout", layout);
    }

    public int getAdViewWidth() {
        Recorder.record("BannerAdsJni.getAdViewWidth");
        return Recorder.number("BannerAdsJni.getAdViewWidth", 0);
    }

    public int getAdViewHeight() {
        Recorder.record("BannerAdsJni.getAdViewHeight");
        return Recorder.number("BannerAdsJni.getAdViewHeight", 0);
    }

    public native void nativeInit();
    public native void nativeOnBannerLoaded();
    public native void nativeOnBannerFailed(String message);
    public native void nativeOnBannerClicked();
    public native void nativeOnBannerCollapsed();
    public native void nativeOnBannerExpanded();
}
