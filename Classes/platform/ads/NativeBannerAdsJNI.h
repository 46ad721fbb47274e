#pragma once

#include <jni.h>

#include <string>

#include "platform/jni/JniSupport.h"

/// Bridge to the Java object of com.common.android.ads.jni.NativeBannerAdsJni (native ads; unused by the game).
class NativeBannerAdsJNI {
public:
    static NativeBannerAdsJNI* getInstance();

    /// Registers the Java object that called nativeInit; stores the Java VM first.
    bool init(JNIEnv* env, jobject object);

    void preload();
    void setAutoShow(bool autoShow);
    void show();
    bool isAutoShow();
    void setVisible(bool visible);
    void remove();
    void setDebugMode(bool debug);
    void setLayout(int layout);

    // Reports from Java, to the native-ad facade's slots and delegate.
    void onLoaded();
    void onFailed(const std::string& message);
    void onClicked();
    void onCollapsed();
    void onExpanded();

private:
    NativeBannerAdsJNI() = default;
    void callVoid(int method, const char* name);
    void callWithBool(int method, const char* name, bool value);

    enum Method {
        kPreload, kSetAutoShow, kShow, kIsAutoShow, kSetVisible, kRemove, kSetDebugMode, kSetLayout, kMethodCount
    };
    jni::JavaPeer peer_;
    jmethodID methods_[kMethodCount] = {};
};
