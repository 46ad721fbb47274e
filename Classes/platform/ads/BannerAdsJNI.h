#pragma once

#include <jni.h>

#include <string>

#include "platform/jni/JniSupport.h"

/// Bridge to the Java object of com.common.android.ads.jni.BannerAdsJni.
class BannerAdsJNI {
public:
    static BannerAdsJNI* getInstance();

    /// Registers the Java object that called nativeInit; stores the Java VM first. False (logged) when its
    /// class lacks a method; the methods found before that one still work.
    bool init(JNIEnv* env, jobject object);

    void show();
    void remove();
    void setLayout(int layout);
    float getBannerWidth();
    float getBannerHeight();

    // Reports from Java: the banner facade's slot, then its delegate.
    void onLoaded();
    void onFailed(const std::string& message);
    void onClicked();
    void onCollapsed();
    void onExpanded();

private:
    BannerAdsJNI() = default;
    void callVoid(int method, const char* name);

    enum Method { kShow, kRemove, kSetLayout, kGetWidth, kGetHeight, kMethodCount };
    jni::JavaPeer peer_;
    jmethodID methods_[kMethodCount] = {};
};
