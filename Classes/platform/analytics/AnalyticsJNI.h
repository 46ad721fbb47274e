#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "platform/jni/JniSupport.h"

/// Bridge to the Java object of com.common.android.analyticscenter.AnalyticsCenterJni.
class AnalyticsJNI {
public:
    static AnalyticsJNI* getInstance();

    /// Registers the Java object that called nativeInit; stores the Java VM first. A class without the
    /// four-argument sendEvent still registers.
    bool init(JNIEnv* env, jobject object);

    void sendEvent(const std::string& eventName, const std::string& value);
    /// Sent as a java.util.HashMap filled in key order; keys and values are cut at their first zero byte.
    void sendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters);
    void sendEvent(const std::string& first, const std::string& second, const std::string& third, long value);
    void sendScreenEvent(const std::string& screenName);
    void setDebugMode(bool debug);
    void endSession();
    bool getDebugMode();

private:
    AnalyticsJNI() = default;

    enum Method {
        kSendEvent, kSendEventMap, kSendEventLong, kSendScreenEvent, kSetDebugMode, kEndSession, kGetDebugMode,
        kMethodCount
    };
    jni::JavaPeer peer_;
    jmethodID methods_[kMethodCount] = {};
};
