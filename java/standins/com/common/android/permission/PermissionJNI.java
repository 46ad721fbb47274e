package com.common.android.permission;

import com.common.jni.GameLibrary;
import com.common.standin.Recorder;

/**
 * Test stand-in for the permission service. With "PermissionJNI.answer" scripted it answers each request
 * at once with that flag; with "PermissionJNI.answerFromThread" it answers from a second Java thread.
 */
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
        Recorder.record("PermissionJNI.requestRuntimePermissions", requestCode, permissions);
        if (Recorder.has("PermissionJNI.answer")) {
            nativeNotifyGranted(requestCode, Recorder.flag("PermissionJNI.answer", false));
        } else if (Recorder.has("PermissionJNI.answerFromThread")) {
            boolean granted = Recorder.flag("PermissionJNI.answerFromThread", false);
            Recorder.onNewThread(() -> nativeNotifyGranted(requestCode, granted));
        }
    }

    public native void nativeInit();
    public native void nativeNotifyGranted(int requestCode, boolean granted);
}
