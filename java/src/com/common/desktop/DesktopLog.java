package com.common.desktop;

/** Where the desktop services say what a device would have shown (alerts, toasts, ads). */
public final class DesktopLog {
    private DesktopLog() {}

    public static void line(String service, String text) {
        System.out.println("[java " + service + "] " + text);
        System.out.flush();
    }
}
