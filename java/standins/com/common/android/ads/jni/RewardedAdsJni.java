package com.common.android.ads.jni;

import com.common.jni.GameLibrary;
import com.common.standin.Recorder;

/** Test stand-in for the rewarded-video service. */
public class RewardedAdsJni {
    static {
        GameLibrary.load();
    }

    public static RewardedAdsJni register() {
        RewardedAdsJni ads = new RewardedAdsJni();
        ads.nativeInit();
        return ads;
    }

    public boolean show() {
        Recorder.record("RewardedAdsJni.show");
        return Recorder.flag("RewardedAdsJni.show", false);
    }

    /** Reports a reward from a second Java thread, as an ad network's callback thread would. */
    public void reportRewardedFromThread(String name, int amount, boolean flag) {
        Recorder.onNewThread(() -> nativeOnRewarded(name, amount, flag));
    }

    public native void nativeInit();
    public native void nativeOnRewardedLoaded();
    public native void nativeOnRewardedFailed(String message);
    public native void nativeOnRewardedClicked();
    public native void nativeOnRewardedCollapsed();
    public native void nativeOnRewarded(String name, int amount, boolean flag);
    public native void nativeOnRewardedExpanded();
}
