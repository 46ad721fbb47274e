/*
 * Forwards calls about the cross-promotion screen to a registered Java object and copies its
 * answers into C++ strings. init holds the object and fills methods_; each later call gets its
 * environment from peer_ for the one id it needs, logs and gives up when that is null, and works
 * inside a local frame. News travels the other way when Java reports downloaded icons: it passes
 * through RenderThread::run and reaches the manager's callback and delegate.
 */
#include "platform/moregame/MoreGamesJNI.h"

#include "engine/core/Log.h"
#include "platform/RenderThread.h"
#include "platform/jni/JNIHelper.h"
#include "platform/moregame/VMQMoreGameDelegate.h"
#include "platform/moregame/VMQMoreGameManager.h"

namespace {

// Ids are stored by position, so the order here must match the constants that index methods_. Each
// entry is required by default: if "show" is missing, the ids from "getIconsPath" on stay null
// even when Java has those methods.
const jni::MethodSpec kMethods[] = {
    {"init", "()V", "get Method init Failed!"},
    {"refreshIcons", "()V", "get Method refreshIcons Failed!"},
    {"show", "(ILjava/util/HashMap;)V", "get Method show Failed!"},
    {"getIconsPath", "()Ljava/util/ArrayList;", "get Method getLocalPath Failed!"},
    {"getButtonImagePath", "()Ljava/lang/String;", "get Method getButtonImagePath Failed!"},
    {"getDefaultAppIconPath", "()Ljava/lang/String;", "get Method getDefaultAppIconPath Failed!"},
    {"getFirstAppIconPath", "()Ljava/lang/String;", "get Method getFirstAppIconPath Failed!"},
    {"getSmallButtonImagePath", "()Ljava/lang/String;", "get Method getSmallButtonImagePath Failed!"},
};

// Passes the text as an argument, not as the format, so a percent sign in it is printed as it
// stands.
void logLine(const char* text) { engine::androidLog(6, jni::kTag, "%s", text); }

} // namespace

MoreGamesJNI* MoreGamesJNI::getInstance() {
    static MoreGamesJNI* instance = new MoreGamesJNI();
    return instance;
}

MoreGamesJNI::~MoreGamesJNI() { peer_.release(JNIHelper::getInstance()->getJNIEnv()); }

bool MoreGamesJNI::init(JNIEnv* env, jobject object) {
    // The class comes first because findMethods looks ids up in the class held by the peer.
    if (!peer_.adoptClassOf(env, object)) {
        logLine("get MoreGamesJni class Failed!");
        return false;
    }
    if (!peer_.adoptObject(env, object)) {
        logLine("Cache Java Obj Failed!");
        return false;
    }
    // A false result does not undo the registration. The object stays held, and methods found
    // before the missing one can still be called, since envFor tests each id separately.
    return jni::findMethods(env, peer_, kMethods, methods_);
}

void MoreGamesJNI::initMoreGame() {
    JNIEnv* env = peer_.envFor(methods_[kInit]);
    if (env == nullptr) {
        logLine("MoreGamesJNI::init failed!");
        return;
    }
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[kInit], "init");
}

void MoreGamesJNI::refresh() {
    JNIEnv* env = peer_.envFor(methods_[kRefreshIcons]);
    if (env == nullptr) {
        logLine("MoreGamesJNI::refresh() failed!");
        return;
    }
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[kRefreshIcons], "refreshIcons");
}

// Builds a java.util.HashMap from `parameters` and hands it over with `type`. A null pointer and
// an empty map both arrive in Java as an empty HashMap, not as null.
void MoreGamesJNI::show(int type, const std::map<std::string, std::string>* parameters) {
    JNIEnv* env = peer_.envFor(methods_[kShow]);
    if (env == nullptr) {
        logLine("MoreGamesJNI::show() failed!");
        return;
    }
    const std::size_t entries = parameters == nullptr ? 0 : parameters->size();
    // Allows two references per entry on top of 16, so three entries ask for 22. The frame also
    // frees the class, the map and any strings left by the early returns.
    jni::LocalFrame frame(env, static_cast<jint>(16 + 2 * entries));
    jclass mapClass = env->FindClass("java/util/HashMap");
    if (jni::clearException(env, "FindClass java/util/HashMap") || mapClass == nullptr) return;
    jmethodID mapInit = env->GetMethodID(mapClass, "<init>", "()V");
    if (jni::clearException(env, "HashMap.<init>") || mapInit == nullptr) return;
    jobject map = env->NewObject(mapClass, mapInit);
    if (jni::clearException(env, "new HashMap") || map == nullptr) return;
    jmethodID put = env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    if (jni::clearException(env, "HashMap.put") || put == nullptr) return;
    if (parameters != nullptr) {
        for (const auto& entry : *parameters) {
            jstring key = jni::newString(env, entry.first);
            jstring value = jni::newString(env, entry.second);
            // Gives up the whole call, so Java is not shown a map with some entries missing.
            if (key == nullptr || value == nullptr) return;
            jobject previous = env->CallObjectMethod(map, put, key, value);
            if (jni::clearException(env, "HashMap.put")) return;
            // put returns the value it replaced. std::map keys are unique, but strings are cut at
            // a zero byte: "a\0x" and "a\0y" both arrive as "a", and the second replaces the
            // first.
            if (previous != nullptr) env->DeleteLocalRef(previous);
            env->DeleteLocalRef(key);
            env->DeleteLocalRef(value);
        }
    }
    // The arguments go through a C variadic call, so their types must fit the signature in
    // kMethods exactly: a jint, then an object.
    jni::callVoid(env, peer_.object(), methods_[kShow], "show", static_cast<jint>(type), map);
}

// Copies the returned ArrayList into a vector. An empty result can mean an empty list, a null
// answer or a failed step; the log tells them apart only in part.
std::vector<std::string> MoreGamesJNI::getIconsPath() {
    std::vector<std::string> paths;
    JNIEnv* env = peer_.envFor(methods_[kGetIconsPath]);
    if (env == nullptr) {
        logLine("MoreGamesJNI::getIconsPath() failed!");
        return paths;
    }
    jni::LocalFrame frame(env);
    jobject list = jni::callObject(env, peer_.object(), methods_[kGetIconsPath], "getIconsPath");
    if (list == nullptr) return paths;
    jclass listClass = env->FindClass("java/util/ArrayList");
    if (jni::clearException(env, "FindClass java/util/ArrayList") || listClass == nullptr) return paths;
    jmethodID size = env->GetMethodID(listClass, "size", "()I");
    if (jni::clearException(env, "ArrayList.size") || size == nullptr) return paths;
    jmethodID get = env->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;");
    if (jni::clearException(env, "ArrayList.get") || get == nullptr) return paths;

    // The fallback of 0 skips the loop when size() throws.
    const int count = jni::callInt(env, list, size, "ArrayList.size", 0);
    for (int i = 0; i < count; ++i) {
        jobject element = jni::callObject(env, list, get, "ArrayList.get", static_cast<jint>(i));
        // Null stands for a null element as well as for an exception, and either one ends the
        // reading: "a", null, "b" yields just "a".
        if (element == nullptr) break;
        std::string path = jni::toText(env, static_cast<jstring>(element));
        // Released in each round, so the number of icons is not bound by the 16 references the
        // frame asked for.
        env->DeleteLocalRef(element);
        engine::androidLog(6, jni::kTag, "----+++---%s", path.c_str());
        // Moved only after logging, because `path` no longer holds its text afterwards.
        paths.push_back(std::move(path));
    }
    return paths;
}

// Shared body of the getters that return one path. `missingLog` is written when no call can be
// made (no object, no id or no environment), `nullLog` when Java answered null or threw. Both
// cases return an empty string, as does an empty Java String, which logs the path line instead.
std::string MoreGamesJNI::callPathGetter(int method, const char* name, const char* missingLog, const char* nullLog) {
    JNIEnv* env = peer_.envFor(methods_[method]);
    if (env == nullptr) {
        logLine(missingLog);
        return std::string();
    }
    jni::LocalFrame frame(env);
    jobject path = jni::callObject(env, peer_.object(), methods_[method], name);
    if (path == nullptr) {
        logLine(nullLog);
        return std::string();
    }
    // The text must be copied here, as the frame frees the Java string on return.
    std::string text = jni::toText(env, static_cast<jstring>(path));
    engine::androidLog(6, jni::kTag, "----+++---%s", text.c_str());
    return text;
}

std::string MoreGamesJNI::getButtonImagePath() {
    return callPathGetter(kGetButtonImagePath, "getButtonImagePath", "get Method getButtonImagePath Failed!",
                          "Method getButtonImagePath return NULL!");
}

std::string MoreGamesJNI::getDefaultAppIconPath() {
    return callPathGetter(kGetDefaultAppIconPath, "getDefaultAppIconPath", "get Method getDefaultAppIconPath Failed!",
                          "Method getDefaultAppIconPath return NULL!");
}

std::string MoreGamesJNI::getFirstAppIconPath() {
    return callPathGetter(kGetFirstAppIconPath, "getFirstAppIconPath", "get getFirstAppIconPath Failed!",
                          "Method getFirstAppIconPath return NULL!");
}

std::string MoreGamesJNI::getSmallButtonImagePath() {
    return callPathGetter(kGetSmallButtonImagePath, "getSmallButtonImagePath",
                          "get Method getSmallButtonImagePath Failed!", "Method getSmallButtonImagePath return NULL!");
}

// Tells the callback first and the delegate second; when both are set, both are told. The delegate
// is read after the callback has run, so one that the callback sets or removes is already taken
// into account.
void MoreGamesJNI::onIconsDownloaded() {
    logLine("----------->MoreGamesJNI::onDownloadImagesFinished()");
    VMQMoreGameManager* manager = VMQMoreGameManager::getInstance();
    if (manager->iconsDownloadedCallback) {
        logLine("----------->MoreGamesJNI::downloadImagesFinished is not null");
        manager->iconsDownloadedCallback();
    }
    if (manager->getDelegate() != nullptr) {
        logLine("----------->MoreGamesJNI:delegate is not null");
        manager->getDelegate()->downloadImagesFinished();
    }
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeInit(JNIEnv* env, jobject thiz) {
    // Runs in the Java thread that called it, and the result is dropped; a failed registration
    // shows in the log and in later calls giving up.
    MoreGamesJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeMoreGamesIconDownloaded(JNIEnv*, jobject) {
    // The lambda captures nothing: the environment and the object reference passed to this
    // function are valid only in this thread and for this call, so they must not be carried along.
    RenderThread::run([] { MoreGamesJNI::getInstance()->onIconsDownloaded(); });
}

} // extern "C"
