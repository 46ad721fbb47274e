package com.common.desktop;

/**
 * A full-screen ad that is "on screen" for a while: the expanded report comes from a worker thread right
 * after show() answers, the closing reports after the ad's time. One at a time.
 */
public final class SimulatedAd {
    private final String name;
    private boolean showing;

    public SimulatedAd(String name) {
        this.name = name;
    }

    /** False while an earlier one is still on screen. */
    public synchronized boolean show(Runnable expanded, Runnable closed) {
        if (showing) {
            return false;
        }
        showing = true;
        DesktopLog.line("ads", name + " shown");
        DesktopServices.later("simulated " + name, () -> {
            expanded.run();
            DesktopServices.pause(DesktopServices.adMillis());
            synchronized (SimulatedAd.this) {
                showing = false;
            }
            closed.run();
        });
        return true;
    }
}
