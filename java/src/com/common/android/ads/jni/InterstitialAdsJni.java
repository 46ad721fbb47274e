package com.common.android.ads.jni;

import com.common.desktop.DesktopLog;
import com.common.desktop.SimulatedAd;
import com.common.jni.GameLibrary;

/** Desktop interstitial: "shown" for about a second (reported expanded, then collapsed). */
public class InterstitialAdsJni {
    static {
        GameLibrary.load();
    }

    private final SimulatedAd ad = new SimulatedAd("interstitial");

    public static InterstitialAdsJni register() {
        InterstitialAdsJni ads = new InterstitialAdsJni();
        ads.nativeInit();
        return ads;
    }

    public boolean show() {
        return ad.show(this::nativeOnInterstitialExpanded, () -> {
            DesktopLog.line("ads", "interstitial closed");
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
