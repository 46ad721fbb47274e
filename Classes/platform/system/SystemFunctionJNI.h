#pragma once

#include <jni.h>

#include <string>

#include "platform/jni/JniSupport.h"

/// Bridge to the Java object of com.common.android.system.SystemFunction. Its nativeDestroy deletes the
/// bridge; the next use creates an unregistered one.
class SystemFunctionJNI {
public:
    static SystemFunctionJNI* getInstance();
    /// Deletes the bridge with both references.
    static void destroy();

    /// Registers the Java object that called nativeInit. Relies on an ad or analytics bridge having stored
    /// the Java VM.
    bool init(JNIEnv* env, jobject object);

    virtual void sendEmail(const char* subject, const char* message);
    virtual void sendEmailAndFilePic(const char* subject, const char* message, const char* filePath);
    virtual void endSession();

    void popAlertDialog(const char* message);
    void makeToast(const char* message);
    void refreshDCIM(const std::string& filePath);
    int listAssetFiles(const std::string& folder);
    std::string getSdCardPath();
    bool checkNetworkAvailable();
    bool isTabletAvailable();
    float densityScale();
    void rateUs();
    bool hasRated();

protected:
    SystemFunctionJNI() = default;
    virtual ~SystemFunctionJNI();

private:
    void callWithString(int method, const char* name, const std::string& text);

    enum Method {
        kPopAlertDialog, kMakeToast, kRefreshDCIM, kListAssetFiles, kGetSdCardPath, kCheckNetworkAvailable,
        kIsTablet, kDensityScale, kRateUs, kSendEmail, kSendEmailAndFilePic, kEndSession, kHasRated, kMethodCount
    };

    static SystemFunctionJNI* instance_;
    jni::JavaPeer peer_;
    jmethodID methods_[kMethodCount] = {};
};
