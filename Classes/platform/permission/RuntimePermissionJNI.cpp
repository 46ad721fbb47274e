/*
 * Carries permission requests to Java and the answers back. A request goes straight out through
 * the registered Java object, while an answer arrives in nativeNotifyGranted, moves to the render
 * thread and ends in the manager's result hook. Request and answer are tied together by the
 * request code alone.
 */
#include "platform/permission/RuntimePermissionJNI.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "platform/RenderThread.h"
#include "platform/jni/JNIHelper.h"
#include "platform/permission/RuntimePermissionManager.h"

namespace {

// The rows must stay in the order of the Method enum, which indexes methods_. The signature stands
// for an int and a long, returning nothing.
const jni::MethodSpec kMethods[] = {
    {"requestRuntimePermissions", "(IJ)V", "get MethodRequestPermissons id Failed!"},
};

// The text is passed as an argument and not as the format, so a percent sign in it is printed as
// it stands.
void logLine(const char* text) { engine::androidLog(6, jni::kTag, "%s", text); }

} // namespace

RuntimePermissionJNI* RuntimePermissionJNI::instance_ = nullptr;

RuntimePermissionJNI* RuntimePermissionJNI::getInstance() {
    if (instance_ == nullptr) instance_ = new RuntimePermissionJNI();
    return instance_;
}

RuntimePermissionJNI::~RuntimePermissionJNI() { peer_.release(JNIHelper::getInstance()->getJNIEnv()); }

// The object is cached only once its method is known, so a class without it never counts as registered.
bool RuntimePermissionJNI::init(JNIEnv* env, jobject object) {
    logLine("bool RuntimePermissionJNI::init(JNIEnv*, jobject)");
    if (!peer_.adoptClassOf(env, object)) {
        logLine("get STSystemFunction class Failed!");
        return false;
    }
    if (!jni::findMethods(env, peer_, kMethods, methods_)) return false;
    if (!peer_.adoptObject(env, object)) {
        logLine("Cache stSFJava Failed!");
        return false;
    }
    return true;
}

void RuntimePermissionJNI::requestRuntimePermissions(int requestCode, long permissions) {
    JNIEnv* env = peer_.envFor(methods_[kRequestRuntimePermissions]);
    if (env == nullptr) {
        engine::androidLog(6, jni::kTag, "RuntimePermissionJNI::%s() failed!", "requestRuntimePermissions");
        return;
    }
    engine::androidLog(6, jni::kTag, "%s %s", __FILE__, "requestRuntimePermissions");
    jni::LocalFrame frame(env);
    // The bit set is a 32-bit value on the device; widen that, not whatever a host long holds.
    const jlong bits = static_cast<jlong>(static_cast<std::int32_t>(permissions));
    // The arguments are cast to the exact JNI types the signature names. Bit 23 alone arrives as
    // 8388608, while a set bit 31 is sign-extended and makes the Java long negative.
    jni::callVoid(env, peer_.object(), methods_[kRequestRuntimePermissions], "requestRuntimePermissions",
                  static_cast<jint>(requestCode), bits);
}

void RuntimePermissionJNI::onGranted(int requestCode, bool granted) {
    RuntimePermissionManager* manager = RuntimePermissionManager::getInstance();
    // Calling an empty std::function would throw, so without a hook the answer is dropped.
    if (!manager->resultHook) return;
    logLine("----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,notify to callback");
    // The hook receives answers to any request, including one made before it was assigned, so it
    // has to compare the code itself.
    manager->resultHook(requestCode, granted);
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env, jobject thiz) {
    logLine("Java_com_common_android_permission_PermissionJNI_nativeInit");
    // The result is not passed on to Java; a failed registration shows in the log and in later
    // requests that do nothing.
    RuntimePermissionJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject,
                                                                                          jint requestCode,
                                                                                          jboolean granted) {
    logLine("----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted");
    logLine("----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,std::function");
    // Only a plain int and bool are captured, because the JNIEnv belongs to the calling thread and
    // the object reference to this call.
    RenderThread::run([code = static_cast<int>(requestCode), ok = granted == JNI_TRUE] {
        RuntimePermissionJNI::getInstance()->onGranted(code, ok);
    });
}

} // extern "C"

