package com.common.android.moregame;

import com.common.desktop.DesktopLog;
import com.common.jni.GameLibrary;
import java.util.ArrayList;
import java.util.HashMap;

/** Desktop cross-promotion: nothing to download, so no icons and no downloaded report. */
public class MoreGamesJni {
    static {
        GameLibrary.load();
    }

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
        return new ArrayList<>();
    }

    public String getButtonImagePath() {
        return null;
    }

    public String getDefaultAppIconPath() {
        return null;
    }

    public String getFirstAppIconPath() {
        return null;
    }

    public String getSmallButtonImagePath() {
        return null;
    }

    public native void nativeInit();
    public native void nativeMoreGamesIconDownloaded();
}
