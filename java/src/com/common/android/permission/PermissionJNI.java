package com.common.android.permission;

import com.common.desktop.DesktopLog;
import com.common.jni.GameLibrary;

/** Desktop permissions: every request is granted, answered from a worker thread as a dialog would be. */
public class PermissionJNI {
    static {
        GameLibrary.load();
    }

    public static PermissionJNI register() {
        PermissionJNI permission = new PermissionJNI();
        permission.nativeInit();
        return permission;
    }

    public void requestRuntimePermissions(int requestCode, long permissions) {
        DesktopLog.line("permission", "request " + requestCode + " for bits " + permissions + ": granted");
        Thread answer = new Thread(() -> nativeNotifyGranted(requestCode, true), "permission answer");
        answer.setDaemon(true);
        answer.start();
    }

    public native void nativeInit();
    public native void nativeNotifyGranted(int requestCode, boolean granted);
}
