package com.common.standin;

import java.util.HashMap;

/** An analytics service without the four-argument "sendEvent", which registration may do without. */
public class AnalyticsWithoutLongEvent {
    public void sendEvent(String name, String value) {
        Recorder.record("AnalyticsWithoutLongEvent.sendEvent", name, value);
    }

    public void sendEvent(String name, HashMap<String, String> parameters) {
        Recorder.record("AnalyticsWithoutLongEvent.sendEventMap", name, parameters);
    }

    public void sendScreenEvent(String screen) {
        Recorder.record("AnalyticsWithoutLongEvent.sendScreenEvent", screen);
    }

    public void setDebugMode(boolean debug) {
        Recorder.record("AnalyticsWithoutLongEvent.setDebugMode", debug);
    }

    public void endSession() {
        Recorder.record("AnalyticsWithoutLongEvent.endSession");
    }

    public boolean getDebugMode() {
        Recorder.record("AnalyticsWithoutLongEvent.getDebugMode");
        return true;
    }
}
