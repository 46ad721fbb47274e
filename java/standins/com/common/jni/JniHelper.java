package com.common.jni;

import com.common.standin.Recorder;

/** Test stand-in for the generic call channel: "accpetData" answers the scripted list (null unscripted). */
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
        Recorder.record("JniHelper.accpetData", className, methodName, parameters);
        return Recorder.list("JniHelper.accpetData");
    }

    public native void nativeInit();
    public native void nativeDestroy();
    public native void callBack(int code, String[] values);
}
