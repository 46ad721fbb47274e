package com.common.android.system;

import com.common.desktop.DesktopLog;
import com.common.jni.GameLibrary;
import java.io.File;

/**
 * Desktop system functions: alerts and toasts go to the log, the network is always there, photos go to
 * the user's pictures folder, asset folders are counted under the pack's root ("game.resource.root").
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
        DesktopLog.line("alert", message);
    }

    public void makeToast(String message) {
        DesktopLog.line("toast", message);
    }

    public void refreshDCIM(String path) {
        DesktopLog.line("media", "scanned " + path);
    }

    /** Regular files directly in the folder; 0 when it is missing. */
    public int listAssetFiles(String folder) {
        File dir = new File(System.getProperty("game.resource.root", System.getProperty("user.dir")), folder);
        File[] entries = dir.listFiles();
        if (entries == null) {
            return 0;
        }
        int count = 0;
        for (File entry : entries) {
            if (entry.isFile()) {
                ++count;
            }
        }
        return count;
    }

    /** The photo root, made when missing; null when it cannot be made. */
    public String getSdCardPath() {
        String path = System.getProperty("game.storage.path",
                System.getProperty("user.home") + File.separator + "Pictures");
        File dir = new File(path);
        if (!dir.isDirectory() && !dir.mkdirs()) {
            DesktopLog.line("storage", "cannot make " + path);
            return null;
        }
        return dir.getAbsolutePath();
    }

    public boolean checkNetworkAvailable() {
        return true;
    }

    public boolean isTablet() {
        return false;
    }

    public float densityScale() {
        return 1.0f;
    }

    public void rateUs() {
        DesktopLog.line("store", "rating page opened");
    }

    public void sendMailByIntent(String subject, String message) {
        DesktopLog.line("mail", subject + ": " + message);
    }

    public void sendEmailAndFilePic(String subject, String message, String path) {
        DesktopLog.line("mail", subject + ": " + message + " [" + path + "]");
    }

    public void endSession() {}

    public boolean isRate() {
        return false;
    }

    public native void nativeInit();
    public native void nativeDestroy();
}
