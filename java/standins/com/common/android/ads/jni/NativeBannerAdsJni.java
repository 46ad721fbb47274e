package com.common.android.ads.jni;

import com.common.jni.GameLibrary;
import com.common.standin.Recorder;

/** Test stand-in for the native-ad service. */
public class NativeBannerAdsJni {
    static {
        GameLibrary.load();
    }

    public static NativeBannerAdsJni register() {
        NativeBannerAdsJni ads = new NativeBannerAdsJni();
        ads.nativeInit();
        return ads;
    }

    public void preload() {
        Recorder.record("NativeBannerAdsJni.preload");
    }

    public void setAutoShow(boolean autoShow) {
        Recorder.record("NativeBannerAdsJni.setAutoShow", autoShow);
    }

    public void show() {
        Recorder.record("NativeBannerAdsJni.show");
    }

    public boolean isAutoShow() {
        Recorder.record("NativeBannerAdsJni.isAutoShow");
        return Recorder.flag("NativeBannerAdsJni.isAutoShow", false);
    }

    public void setVisible(boolean visible) {
        Recorder.record("NativeBannerAdsJni.setVisible", visible);
    }

    public void remove() {
        Recorder.record("NativeBannerAdsJni.remove");
    }

    public void setDebugMode(boolean debug) {
        Recorder.record("NativeBannerAdsJni.setDebugMode", debug);
    }

    public void setLayout(int layout) {
        Recorder.record("NativeBannerAdsJni.setLayout", layout);
    }

    public native void nativeInit();
    public native void nativeOnNativeAdsLoaded();
    public native void nativeOnNativeAdsFailed(String message);
    public native void nativeOnNativeAdsClicked();
    public native void nativeOnNativeAdsCollapsed();
    public native void nativeOnNativeAdsExpanded();
}
