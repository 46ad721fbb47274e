#pragma once

#include <jni.h>

#include "platform/jni/JniSupport.h"

/// Bridge to the Java object of com.common.android.newsblast.NewsBlast; nothing in the game triggers it.
class NewBlastJNI {
public:
    static NewBlastJNI* getInstance();
    /// Deletes the bridge with both references; the next use creates an unregistered one.
    static void destroy();

    /// Registers the Java object that called nativeInit. Relies on an ad or analytics bridge having stored
    /// the Java VM.
    bool init(JNIEnv* env, jobject object);
    void doNewsBlast();

private:
    NewBlastJNI() = default;
    ~NewBlastJNI();

    enum Method { kDoNewsBlast, kMethodCount };
    static NewBlastJNI* instance_;
    jni::JavaPeer peer_;
    jmethodID methods_[kMethodCount] = {};
};
