package com.common.android.analyticscenter;

import com.common.desktop.DesktopLog;
import com.common.jni.GameLibrary;
import java.io.File;
import java.io.FileWriter;
import java.io.IOException;
import java.io.PrintWriter;
import java.time.LocalDateTime;
import java.util.HashMap;
import java.util.TreeMap;

/**
 * Desktop analytics: each report becomes one line of "analytics.log" in the game's writable folder
 * ("game.writable.path", which the host passes), or of the file "game.analytics.log" names. Never a shared
 * temporary folder: another user could read the log there, or put a link in its place.
 */
public class AnalyticsCenterJni {
    static {
        GameLibrary.load();
    }

    private boolean debug;
    private boolean warned;

    public static AnalyticsCenterJni register() {
        AnalyticsCenterJni analytics = new AnalyticsCenterJni();
        analytics.nativeInit();
        return analytics;
    }

    public void sendEvent(String name, String value) {
        write("event " + name + " = " + value);
    }

    public void sendEvent(String name, HashMap<String, String> parameters) {
        write("event " + name + " " + new TreeMap<>(parameters));
    }

    public void sendEvent(String first, String second, String third, long value) {
        write("event " + first + " / " + second + " / " + third + " = " + value);
    }

    public void sendScreenEvent(String screen) {
        write("screen " + screen);
    }

    public void setDebugMode(boolean debug) {
        this.debug = debug;
    }

    public void endSession() {
        write("session end");
    }

    public boolean getDebugMode() {
        return debug;
    }

    private static File logFile() {
        String named = System.getProperty("game.analytics.log");
        if (named != null) {
            return new File(named);
        }
        String folder = System.getProperty("game.writable.path",
                System.getProperty("user.home") + File.separator + ".local/share/fashion-game");
        return new File(folder, "analytics.log");
    }

    private synchronized void write(String line) {
        File path = logFile();
        File folder = path.getAbsoluteFile().getParentFile();
        if (folder != null) {
            folder.mkdirs();
        }
        try (PrintWriter out = new PrintWriter(new FileWriter(path, true))) {
            out.println(LocalDateTime.now() + " " + line);
        } catch (IOException e) {
            if (!warned) {
                DesktopLog.line("analytics", "cannot write " + path + ": " + e.getMessage());
                warned = true;
            }
        }
    }

    public native void nativeInit();
}
