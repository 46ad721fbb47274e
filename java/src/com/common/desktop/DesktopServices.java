package com.common.desktop;

import com.common.android.ads.jni.BannerAdsJni;
import com.common.android.ads.jni.InterstitialAdsJni;
import com.common.android.ads.jni.NativeBannerAdsJni;
import com.common.android.ads.jni.RewardedAdsJni;
import com.common.android.analyticscenter.AnalyticsCenterJni;
import com.common.android.moregame.MoreGamesJni;
import com.common.android.newsblast.NewsBlast;
import com.common.android.permission.PermissionJNI;
import com.common.android.system.SystemFunction;
import com.common.jni.JniHelper;

/**
 * The desktop's stand-in for the app's Java side: creates every service and registers it with the game
 * library, ads and analytics first (their registration hands the library the Java VM).
 *
 * Properties: "game.resource.root" (asset pack root, for listAssetFiles), "game.storage.path" (photo root;
 * default ~/Pictures), "game.writable.path" (the game's writable folder, where "analytics.log" goes),
 * "game.analytics.log" (another analytics log file), "game.ads.seconds" (how long a simulated full-screen
 * ad stays up; default 1).
 */
public final class DesktopServices {
    private DesktopServices() {}

    public static void start() {
        BannerAdsJni.register();
        InterstitialAdsJni.register();
        RewardedAdsJni.register();
        NativeBannerAdsJni.register();
        AnalyticsCenterJni.register();
        SystemFunction.register();
        MoreGamesJni.register();
        PermissionJNI.register();
        NewsBlast.register();
        JniHelper.register();
        DesktopLog.line("services", "registered");
    }

    static long adMillis() {
        try {
            return (long) (Double.parseDouble(System.getProperty("game.ads.seconds", "1")) * 1000.0);
        } catch (NumberFormatException e) {
            return 1000;
        }
    }

    /** Runs `work` on a daemon thread, so a pending simulated ad never holds the process open. */
    static void later(String name, Runnable work) {
        Thread thread = new Thread(work, name);
        thread.setDaemon(true);
        thread.start();
    }

    static void pause(long millis) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
