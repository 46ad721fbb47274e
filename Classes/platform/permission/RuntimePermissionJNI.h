#pragma once

#include <jni.h>

#include "platform/jni/JniSupport.h"

/// Bridge to the Java object of com.common.android.permission.PermissionJNI.
class RuntimePermissionJNI {
public:
    static RuntimePermissionJNI* getInstance();

    /// Registers the Java object that called nativeInit. Relies on an ad or analytics bridge having stored
    /// the Java VM.
    bool init(JNIEnv* env, jobject object);
    /// Calls the Java "requestRuntimePermissions" with the code as an int and the bit set as a long.
    void requestRuntimePermissions(int requestCode, long permissions);
    /// The player's answer, handed to the manager's result hook when one is set.
    void onGranted(int requestCode, bool granted);

private:
    RuntimePermissionJNI() = default;
    ~RuntimePermissionJNI();

    enum Method { kRequestRuntimePermissions, kMethodCount };
    static RuntimePermissionJNI* instance_;
    jni::JavaPeer peer_;
    jmethodID methods_[kMethodCount] = {};
};
