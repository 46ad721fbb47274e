package com.common.android.ads.jni;

import com.common.desktop.DesktopLog;
import com.common.desktop.SimulatedAd;
import com.common.jni.GameLibrary;

/** Desktop rewarded video: "shown" for about a second, then it grants its reward and closes. */
public class RewardedAdsJni {
    static {
        GameLibrary.load();
    }

    private final SimulatedAd ad = new SimulatedAd("rewarded video");

    public static RewardedAdsJni register() {
        RewardedAdsJni ads = new RewardedAdsJni();
        ads.nativeInit();
        return ads;
    }

    public boolean show() {
        return ad.show(this::nativeOnRewardedExpanded, () -> {
            DesktopLog.line("ads", "rewarded video watched: reward granted");
            nativeOnRewarded("desktop_reward", 1, false);
            nativeOnRewardedCollapsed();
        });
    }

    public native void nativeInit();
    public native void nativeOnRewardedLoaded();
    public native void nativeOnRewardedFailed(String message);
    public native void nativeOnRewardedClicked();
    public native void nativeOnRewardedCollapsed();
    public native void nativeOnRewarded(String name, int amount, boolean flag);
    public native void nativeOnRewardedExpanded();
}
