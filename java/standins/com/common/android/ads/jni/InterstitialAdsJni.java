package com.common.android.ads.jni;

import com.common.jni.GameLibrary;
import com.common.standin.Recorder;

/** Test stand-in for the interstitial service. */
public class InterstitialAdsJni {
    static {
        GameLibrary.load();
    }

    public static InterstitialAdsJni register() {
        InterstitialAdsJni ads = new InterstitialAdsJni();
        ads.nativeInit();
        return ads;
    }

    public boolean show() {
        Recorder.record("InterstitialAdsJni.show");
        return Recorder.flag("InterstitialAdsJni.show", false);
    }

    /** Reports the ad on screen and closed again from a second Java thread. */
    public void reportShownFromThread() {
        Recorder.onNewThread(() -> {
            nativeOnInterstitialExpanded();
            nativeOnInterstitialCollapsed();
        });
    }

    public native void nativeInit();
    public native void nativeOnInterstitialLoaded();
    public native void nativeOnInterstitialFailed(String message);
    public native void nativeOnInterstitialClicked();
    public native void nativeOnInterstitialCollapsed();
    public native void nativeOnInterstitialExpanded();
}
