#pragma once

#include <jni.h>

#include <map>
#include <string>
#include <vector>

#include "platform/jni/JniSupport.h"

/// Bridge to the Java object of com.common.android.moregame.MoreGamesJni. Each call tests its own method
/// id, so a call whose method was not found logs and gives its default.
class MoreGamesJNI {
public:
    static MoreGamesJNI* getInstance();

    /// Registers the Java object that called nativeInit. Relies on an ad or analytics bridge having stored
    /// the Java VM.
    bool init(JNIEnv* env, jobject object);

    void initMoreGame();
    void refresh();
    /// `parameters` may be null: an empty HashMap is sent then.
    void show(int type, const std::map<std::string, std::string>* parameters);
    /// Cut at the first null element.
    std::vector<std::string> getIconsPath();
    std::string getButtonImagePath();
    std::string getDefaultAppIconPath();
    std::string getFirstAppIconPath();
    std::string getSmallButtonImagePath();

    /// The service's pictures are downloaded: the manager's callback, then its delegate.
    void onIconsDownloaded();

private:
    MoreGamesJNI() = default;
    ~MoreGamesJNI();
    std::string callPathGetter(int method, const char* name, const char* missingLog, const char* nullLog);

    enum Method {
        kInit, kRefreshIcons, kShow, kGetIconsPath, kGetButtonImagePath, kGetDefaultAppIconPath,
        kGetFirstAppIconPath, kGetSmallButtonImagePath, kMethodCount
    };
    jni::JavaPeer peer_;
    jmethodID methods_[kMethodCount] = {};
};
