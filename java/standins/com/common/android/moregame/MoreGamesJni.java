package com.common.android.moregame;

import com.common.jni.GameLibrary;
import com.common.standin.Recorder;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;

/** Test stand-in for the cross-promotion service. */
public class MoreGamesJni {
    static {
        GameLibrary.load();
    }

    public static MoreGamesJni register() {
        MoreGamesJni more = new MoreGamesJni();
        more.nativeInit();
        return more;
    }

    public void init() {
        Recorder.record("MoreGamesJni.init");
    }

    public void refreshIcons() {
        Recorder.record("MoreGamesJni.refreshIcons");
    }

    public void show(int type, HashMap<String, String> parameters) {
        Recorder.record("MoreGamesJni.show", type, parameters);
    }

    public ArrayList<String> getIconsPath() {
        Recorder.record("MoreGamesJni.getIconsPath");
        String[] paths = Recorder.list("MoreGamesJni.getIconsPath");
        return paths == null ? null : new ArrayList<>(Arrays.asList(paths));
    }

    public String getButtonImagePath() {
        Recorder.record("MoreGamesJni.getButtonImagePath");
        return Recorder.text("MoreGamesJni.getButtonImagePath", null);
    }

    public String getDefaultAppIconPath() {
        Recorder.record("MoreGamesJni.getDefaultAppIconPath");
        return Recorder.text("MoreGamesJni.getDefaultAppIconPath", null);
    }

    public String getFirstAppIconPath() {
        Recorder.record("MoreGamesJni.getFirstAppIconPath");
        return Recorder.text("MoreGamesJni.getFirstAppIconPath", null);
    }

    public String getSmallButtonImagePath() {
        Recorder.record("MoreGamesJni.getSmallButtonImagePath");
        return Recorder.text("MoreGamesJni.getSmallButtonImagePath", null);
    }

    public native void nativeInit();
    public native void nativeMoreGamesIconDownloaded();
}
