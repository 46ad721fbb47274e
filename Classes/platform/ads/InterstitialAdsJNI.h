#pragma once

#include <jni.h>

#include <string>

#include "platform/jni/JniSupport.h"

/// Bridge to the Java object of com.common.android.ads.jni.InterstitialAdsJni.
class InterstitialAdsJNI {
public:
    static InterstitialAdsJNI* getInstance();

    /// Registers the Java object that called nativeInit; stores the Java VM first.
    bool init(JNIEnv* env, jobject object);

    /// The Java answer (true only for JNI_TRUE); false while not registered.
    bool show();

    // Reports from Java: the interstitial facade's slot, then its delegate.
    void onLoaded();
    void onFailed(const std::string& message);
    void onClicked();
    void onCollapsed();
    void onExpanded();

private:
    InterstitialAdsJNI() = default;

    enum Method { kShow, kMethodCount };
    jni::JavaPeer peer_;
    jmethodID methods_[kMethodCount] = {};
};
