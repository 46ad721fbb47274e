package com.common.jni;

import com.common.desktop.DesktopLog;

/** Desktop generic call channel: requests are logged and answered with an empty list. */
public class JniHelper {
    static {
        GameLibrary.load();
    }

    public static JniHelper register() {
        JniHelper helper = new JniHelper();
        helper.nativeInit();
        return helper;
    }

    public String[] accpetData(String className, String methodName, String[] parameters) {
        DesktopLog.line("call", className + "." + methodName + " " + parameters.length + " parameter(s)");
        return new String[0];
    }

    public native void nativeInit();
    public native void nativeDestroy();
    public native void callBack(int code, String[] values);
}
