package com.common.android.moregame;

import com.common.desktop.DesktopLog;
import com.common.jni.GameLibrary;
import java.io.File;
import java.util.ArrayList;
import java.util.HashMap;

/**
 * Desktop cross-promotion: nothing is downloaded; the pack's sample pictures under content/moregames/test/
 * (when the resource root has them) stand for the downloaded ones, so the buttons can be seen.
 */
public class MoreGamesJni {
    static {
        GameLibrary.load();
    }

    private static final String SAMPLES = "content/moregames/test/";
    private static final int SAMPLE_ICONS = 3;

    public static MoreGamesJni register() {
        MoreGamesJni more = new MoreGamesJni();
        more.nativeInit();
        return more;
    }

    public void init() {}

    public void refreshIcons() {}

    public void show(int type, HashMap<String, String> parameters) {
        DesktopLog.line("more games", "promotion screen asked for (animation " + type + ")");
    }

    public ArrayList<String> getIconsPath() {
        ArrayList<String> icons = new ArrayList<>();
        for (int n = 1; n <= SAMPLE_ICONS; ++n) {
            String icon = sample("icon_" + n + ".png");
            if (icon != null) {
                icons.add(icon);
            }
        }
        return icons;
    }

    public String getButtonImagePath() {
        return sample("button.png");
    }

    public String getDefaultAppIconPath() {
        return sample("icon_1.png");
    }

    public String getFirstAppIconPath() {
        return sample("icon_1.png");
    }

    public String getSmallButtonImagePath() {
        return sample("small_button.png");
    }

    /** The sample's full path when the pack holds it, else null (what the service gives before a download). */
    private static String sample(String name) {
        String root = System.getProperty("game.resource.root");
        if (root == null || root.isEmpty()) {
            return null;
        }
        File file = new File(root, SAMPLES + name);
        return file.isFile() ? file.getAbsolutePath() : null;
    }

    public native void nativeInit();
    public native void nativeMoreGamesIconDownloaded();
}
