/*
 * Calls the methods of one registered Java object from C++. init adopts the object's class, then
 * the object, then resolves the ids of kMethods into methods_. Afterwards a call asks peer_.envFor
 * for an environment fit for its method id, opens a local frame for the Java references it makes,
 * and goes through one of the jni::call helpers. A null environment ends the call with a log line
 * and, where a value is due, a default. The single instance is made on first use and removed by
 * destroy, which the Java side requests through nativeDestroy.
 */
#include "platform/system/SystemFunctionJNI.h"

#include "engine/core/Log.h"
#include "platform/RenderThread.h"
#include "platform/jni/JNIHelper.h"

namespace {

// The position in this table is the only link to enum Method, so rows and enumerators must keep
// the same order: kIsTablet is 6, and row 6, counted from 0, is isTablet. Names need not agree:
// kSendEmail resolves sendMailByIntent, and kHasRated resolves isRate. A new method needs a row
// here and an enumerator before kMethodCount at the same place.
const jni::MethodSpec kMethods[] = {
    {"popAlertDialog", "(Ljava/lang/String;)V", "get Method popAlertDialog id Failed!"},
    {"makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!"},
    {"refreshDCIM", "(Ljava/lang/String;)V", "get MethodRefreshDCIM id Failed!"},
    {"listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!"},
    {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
    {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
    {"isTablet", "()Z", "get MethodIsTableAvailable id Failed!"},
    {"densityScale", "()F", "get MethodDensityScale id Failed!"},
    {"rateUs", "()V", "get MethodRateUs id Failed!"},
    {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V", "get MethodSendEmail id Failed!"},
    {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "get MethodSendEmailAndFilePic id Failed!"},
    {"endSession", "()V", "get MethodEndSession id Failed!"},
    {"isRate", "()Z", "get MethodHasRated id Failed!"},
};

void logFailed(const char* operation) {
    engine::androidLog(6, jni::kTag, "SystemFunctionJNI::%s() failed!", operation);
}

void logTrace(const char* operation) { engine::androidLog(6, jni::kTag, "%s %s", __FILE__, operation); }

// Building a std::string from a null pointer is undefined, so C strings pass through here first;
// null is sent to Java as an empty text.
const char* orEmpty(const char* text) { return text == nullptr ? "" : text; }

} // namespace

SystemFunctionJNI* SystemFunctionJNI::instance_ = nullptr;

SystemFunctionJNI* SystemFunctionJNI::getInstance() {
    if (instance_ == nullptr) instance_ = new SystemFunctionJNI();
    return instance_;
}

void SystemFunctionJNI::destroy() {
    delete instance_;
    // Without this reset getInstance would go on handing out the deleted object.
    instance_ = nullptr;
}

// No environment is passed to a destructor, so the one for releasing the peer's references comes
// from JNIHelper.
SystemFunctionJNI::~SystemFunctionJNI() { peer_.release(JNIHelper::getInstance()->getJNIEnv()); }

// The class has to be adopted first and the ids looked up last, since findMethods works on the
// filled peer. The first step that fails ends registration with false.
bool SystemFunctionJNI::init(JNIEnv* env, jobject object) {
    if (!peer_.adoptClassOf(env, object)) {
        engine::androidLog(6, jni::kTag, "get SystemFunction class Failed!");
        return false;
    }
    if (!peer_.adoptObject(env, object)) {
        engine::androidLog(6, jni::kTag, "Cache Java Obj Failed!");
        return false;
    }
    return jni::findMethods(env, peer_, kMethods, methods_);
}

// Shared path of the calls that take one string and return nothing. `method` indexes methods_,
// while `name` serves as the label of the call, as in the failure log.
void SystemFunctionJNI::callWithString(int method, const char* name, const std::string& text) {
    JNIEnv* env = peer_.envFor(methods_[method]);
    if (env == nullptr) {
        logFailed(name);
        return;
    }
    // Opened before the string is made, so that the string's local reference belongs to this frame
    // and ends with it on every return below.
    jni::LocalFrame frame(env);
    jstring value = jni::newString(env, text);
    if (value == nullptr) return;
    jni::callVoid(env, peer_.object(), methods_[method], name, value);
}

// The two checks ahead of callWithString give an unregistered object and an unresolved method
// their own log lines.
void SystemFunctionJNI::popAlertDialog(const char* message) {
    if (!peer_.isRegistered()) {
        logFailed("popAlertDialog");
        return;
    }
    if (methods_[kPopAlertDialog] == nullptr) {
        engine::androidLog(6, jni::kTag, "pop error!MethodPopAlertDialog is null");
        return;
    }
    callWithString(kPopAlertDialog, "popAlertDialog", orEmpty(message));
}

void SystemFunctionJNI::makeToast(const char* message) { callWithString(kMakeToast, "makeToast", orEmpty(message)); }

void SystemFunctionJNI::refreshDCIM(const std::string& filePath) {
    // Traced only while registered; otherwise the failure line from callWithString stands alone.
    if (peer_.isRegistered()) logTrace("refreshDCIM");
    callWithString(kRefreshDCIM, "refreshDCIM", filePath);
}

// Zero is the answer for a missing environment, for a string that could not be made, and as the
// fallback given to callInt, so a caller cannot tell these from an empty folder.
int SystemFunctionJNI::listAssetFiles(const std::string& folder) {
    if (peer_.isRegistered()) logTrace("listAssetFiles");
    JNIEnv* env = peer_.envFor(methods_[kListAssetFiles]);
    if (env == nullptr) {
        logFailed("listAssetFiles");
        return 0;
    }
    jni::LocalFrame frame(env);
    jstring value = jni::newString(env, folder);
    if (value == nullptr) return 0;
    return jni::callInt(env, peer_.object(), methods_[kListAssetFiles], "listAssetFiles", 0, value);
}

std::string SystemFunctionJNI::getSdCardPath() {
    JNIEnv* env = peer_.envFor(methods_[kGetSdCardPath]);
    if (env == nullptr) {
        logFailed("getSdCardPath");
        return std::string();
    }
    jni::LocalFrame frame(env);
    // The path comes back as a std::string, so nothing the caller receives depends on the frame
    // that closes here.
    return jni::callString(env, peer_.object(), methods_[kGetSdCardPath], "getSdCardPath");
}

bool SystemFunctionJNI::checkNetworkAvailable() {
    JNIEnv* env = peer_.envFor(methods_[kCheckNetworkAvailable]);
    if (env == nullptr) {
        logFailed("checkNetworkAvailable");
        // The same default is handed to callBoolean below, so a query that cannot be made reads as
        // "network available".
        return true;
    }
    jni::LocalFrame frame(env);
    return jni::callBoolean(env, peer_.object(), methods_[kCheckNetworkAvailable], "checkNetworkAvailable", true);
}

bool SystemFunctionJNI::isTabletAvailable() {
    JNIEnv* env = peer_.envFor(methods_[kIsTablet]);
    if (env == nullptr) {
        logFailed("isTabletAvailable");
        return true;
    }
    jni::LocalFrame frame(env);
    return jni::callBoolean(env, peer_.object(), methods_[kIsTablet], "isTablet", true);
}

float SystemFunctionJNI::densityScale() {
    JNIEnv* env = peer_.envFor(methods_[kDensityScale]);
    if (env == nullptr) {
        logFailed("densityScale");
        // Callers that divide by the scale have to expect this zero.
        return 0.0f;
    }
    jni::LocalFrame frame(env);
    return jni::callFloat(env, peer_.object(), methods_[kDensityScale], "densityScale", 0.0f);
}

void SystemFunctionJNI::rateUs() {
    if (peer_.isRegistered()) logTrace("rateUs");
    JNIEnv* env = peer_.envFor(methods_[kRateUs]);
    if (env == nullptr) {
        logFailed("rateUs");
        return;
    }
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[kRateUs], "rateUs");
}

void SystemFunctionJNI::sendEmail(const char* subject, const char* message) {
    JNIEnv* env = peer_.envFor(methods_[kSendEmail]);
    if (env == nullptr) {
        engine::androidLog(6, jni::kTag, "SystemFunctionManager::sendEmail() failed!");
        return;
    }
    jni::LocalFrame frame(env);
    jstring a = jni::newString(env, orEmpty(subject));
    jstring b = jni::newString(env, orEmpty(message));
    // Both strings are made before the test, and one missing string drops the whole mail instead
    // of sending half of it.
    if (a == nullptr || b == nullptr) return;
    jni::callVoid(env, peer_.object(), methods_[kSendEmail], "sendMailByIntent", a, b);
}

void SystemFunctionJNI::sendEmailAndFilePic(const char* subject, const char* message, const char* filePath) {
    JNIEnv* env = peer_.envFor(methods_[kSendEmailAndFilePic]);
    if (env == nullptr) {
        engine::androidLog(6, jni::kTag, "SystemFunctionManager::sendEmailAndFilePic() failed!");
        return;
    }
    // One frame covers all three strings, so the early return below needs no cleanup of its own.
    jni::LocalFrame frame(env);
    jstring a = jni::newString(env, orEmpty(subject));
    jstring b = jni::newString(env, orEmpty(message));
    jstring c = jni::newString(env, orEmpty(filePath));
    if (a == nullptr || b == nullptr || c == nullptr) return;
    jni::callVoid(env, peer_.object(), methods_[kSendEmailAndFilePic], "sendEmailAndFilePic", a, b, c);
}

void SystemFunctionJNI::endSession() {
    if (peer_.isRegistered()) logTrace("endSession");
    JNIEnv* env = peer_.envFor(methods_[kEndSession]);
    if (env == nullptr) {
        logFailed("endSession");
        return;
    }
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[kEndSession], "endSession");
}

bool SystemFunctionJNI::hasRated() {
    JNIEnv* env = peer_.envFor(methods_[kHasRated]);
    if (env == nullptr) {
        logFailed("hasRated");
        // A query that cannot be made counts as already rated.
        return true;
    }
    jni::LocalFrame frame(env);
    return jni::callBoolean(env, peer_.object(), methods_[kHasRated], "isRate", true);
}

extern "C" {

// The function name spells the Java package, class and method, so renaming any of them there has
// to be repeated here. `thiz` is a local reference that ends with this call, which is why init has
// to take its own hold on the object. Unlike the destroy request, registration runs directly on
// the calling thread.
JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeInit(JNIEnv* env, jobject thiz) {
    SystemFunctionJNI::getInstance()->init(env, thiz);
}

// Deleting the bridge from a foreign thread could pull it from under a render-thread call.
JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeDestroy(JNIEnv*, jobject) {
    // The lambda captures neither the environment nor the object, because both are valid only
    // within this native call.
    RenderThread::run([] { SystemFunctionJNI::destroy(); });
}

} // extern "C"
