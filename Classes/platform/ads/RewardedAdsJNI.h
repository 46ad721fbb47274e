#pragma once

#include <jni.h>

#include <string>

#include "platform/jni/JniSupport.h"

/// Bridge to the Java object of com.common.android.ads.jni.RewardedAdsJni.
class RewardedAdsJNI {
public:
    static RewardedAdsJNI* getInstance();

    /// Registers the Java object that called nativeInit; stores the Java VM first.
    bool init(JNIEnv* env, jobject object);

    /// The Java answer (true only for JNI_TRUE); false while not registered.
    bool show();

    // Reports from Java: the rewarded-video facade's slot, then its delegate.
    void onLoaded();
    void onFailed(const std::string& message);
    void onClicked();
    void onCollapsed();
    void onExpanded();
    /// `flag` true means the video did not earn the reward.
    void onRewarded(const std::string& name, int amount, bool flag);

private:
    RewardedAdsJNI() = default;

    enum Method { kShow, kMethodCount };
    jni::JavaPeer peer_;
    jmethodID methods_[kMethodCount] = {};
};
