package com.common.android.system;

import com.common.jni.GameLibrary;
import com.common.standin.Recorder;

/**
 * Test stand-in for the system functions. Unscripted queries answer false, 0 or null, so a test can tell
 * them from the library's own defaults for an unregistered bridge.
 */
public class SystemFunction {
    static {
        GameLibrary.load();
    }

    public static SystemFunction register() {
        SystemFunction system = new SystemFunction();
        system.nativeInit();
        return system;
    }

    public void popAlertDialog(String message) {
        Recorder.record("SystemFunction.popAlertDialog", message);
    }

    public void makeToast(String message) {
        Recorder.record("SystemFunction.makeToast", message);
    }

    public void refreshDCIM(String path) {
        Recorder.record("SystemFunction.refreshDCIM", path);
    }

    public int listAssetFiles(String folder) {
        Recorder.record("SystemFunction.listAssetFiles", folder);
        return Recorder.number("SystemFunction.listAssetFiles", 0);
    }

    public String getSdCardPath() {
        Recorder.record("SystemFunction.getSdCardPath");
        return Recorder.text("SystemFunction.getSdCardPath", null);
    }

    public boolean checkNetworkAvailable() {
        Recorder.record("SystemFunction.checkNetworkAvailable");
        return Recorder.flag("SystemFunction.checkNetworkAvailable", false);
    }

    public boolean isTablet() {
        Recorder.record("SystemFunction.isTablet");
        return Recorder.flag("SystemFunction.isTablet", false);
    }

    public float densityScale() {
        Recorder.record("SystemFunction.densityScale");
        return Recorder.real("SystemFunction.densityScale", 0.0f);
    }

    public void rateUs() {
        Recorder.record("SystemFunction.rateUs");
    }

    public void sendMailByIntent(String subject, String message) {
        Recorder.record("SystemFunction.sendMailByIntent", subject, message);
    }

    public void sendEmailAndFilePic(String subject, String message, String path) {
        Recorder.record("SystemFunction.sendEmailAndFilePic", subject, message, path);
    }

    public void endSession() {
        Recorder.record("SystemFunction.endSession");
    }

    public boolean isRate() {
        Recorder.record("SystemFunction.isRate");
        return Recorder.flag("SystemFunction.isRate", false);
    }

    public native void nativeInit();
    public native void nativeDestroy();
}
