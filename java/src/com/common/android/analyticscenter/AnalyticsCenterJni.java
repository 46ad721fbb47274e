package com.common.android.analyticscenter;

import com.common.desktop.DesktopLog;
import com.common.jni.GameLibrary;
import java.io.FileWriter;
import java.io.IOException;
import java.io.PrintWriter;
import java.time.LocalDateTime;
import java.util.HashMap;
import java.util.TreeMap;

/** Desktop analytics: each report becomes one line of a log file ("game.analytics.log"). */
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

    private synchronized void write(String line) {
        String path = System.getProperty("game.analytics.log",
                System.getProperty("java.io.tmpdir") + "/fashion-game-analytics.log");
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
