package com.common.android.analyticscenter;

import com.common.jni.GameLibrary;
import com.common.standin.Recorder;
import java.util.HashMap;

/** Test stand-in for the analytics service. */
public class AnalyticsCenterJni {
    static {
        GameLibrary.load();
    }

    public static AnalyticsCenterJni register() {
        AnalyticsCenterJni analytics = new AnalyticsCenterJni();
        analytics.nativeInit();
        return analytics;
    }

    public void sendEvent(String name, String value) {
        Recorder.record("AnalyticsCenterJni.sendEvent", name, value);
    }

    public void sendEvent(String name, HashMap<String, String> parameters) {
        Recorder.record("AnalyticsCenterJni.sendEventMap", name, parameters);
    }

    public void sendEvent(String first, String second, String third, long value) {
        Recorder.record("AnalyticsCenterJni.sendEventLong", first, second, third, value);
    }

    public void sendScreenEvent(String screen) {
        Recorder.record("AnalyticsCenterJni.sendScreenEvent", screen);
    }

    public void setDebugMode(boolean debug) {
        Recorder.record("AnalyticsCenterJni.setDebugMode", debug);
    }

    public void endSession() {
        Recorder.record("AnalyticsCenterJni.endSession");
    }

    public boolean getDebugMode() {
        Recorder.record("AnalyticsCenterJni.getDebugMode");
        return Recorder.flag("AnalyticsCenterJni.getDebugMode", false);
    }

    public native void nativeInit();
}
