/*
 * Sends analytics calls from C++ to one Java object; apart from nativeInit, which registers that
 * object, nothing comes back from Java on its own. Each method obtains an env for its cached
 * method id, opens a frame for local references, converts its arguments and makes the call on the
 * current thread. If the env or an argument cannot be obtained, the method returns without calling
 * Java, so an event is sent whole or not at all.
 */
#include "platform/analytics/AnalyticsJNI.h"

#include <cstring>

#include "engine/core/Log.h"
#include "platform/jni/JNIHelper.h"

namespace {

// Three rows share the name "sendEvent", so the signature selects the overload and the row
// position ties it to its constant in methods_. The row ending in J takes a 64-bit long and is the
// only one with no failure message and an explicit false.
const jni::MethodSpec kMethods[] = {
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V", "JNI get Java method sendEvent(String, String) Failed!"},
    {"sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V",
     "JNI get Java method sendEvent(String, HashMap) Failed!"},
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V", nullptr, false},
    {"sendScreenEvent", "(Ljava/lang/String;)V", "JNI get Java method sendScreenEvent Failed!"},
    {"setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!"},
    {"endSession", "()V", "JNI get Java method endSession Failed!"},
    {"getDebugMode", "()Z", "JNI get Java method getDebugMode Failed!"},
};

// A Java String decoded with the Java side's default charset from the bytes up to the first zero.
jobject stringFromBytes(JNIEnv* env, jclass stringClass, jmethodID fromBytes, const std::string& text) {
    // Stops at the first zero byte: a five-byte text "ab", zero, "cd" gives length 2. An empty
    // text gives 0 and becomes an empty Java String.
    const jsize length = static_cast<jsize>(std::strlen(text.c_str()));
    jbyteArray bytes = env->NewByteArray(length);
    // The exception is cleared before anything else, as most JNI calls are not allowed while one
    // is pending. On these early returns the remaining references are left to the caller's frame.
    if (jni::clearException(env, "NewByteArray") || bytes == nullptr) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    if (jni::clearException(env, "SetByteArrayRegion")) return nullptr;
    jobject result = env->NewObject(stringClass, fromBytes, bytes);
    if (jni::clearException(env, "String(byte[])")) return nullptr;
    // Released at once because the caller converts two strings per map entry.
    env->DeleteLocalRef(bytes);
    return result;
}

} // namespace

AnalyticsJNI* AnalyticsJNI::getInstance() {
    static AnalyticsJNI* instance = new AnalyticsJNI();
    return instance;
}

// Stores the Java VM, then adopts class and object, and finally resolves the ids. An early failure
// on the first attempt leaves every id null, and later calls do nothing.
bool AnalyticsJNI::init(JNIEnv* env, jobject object) {
    JNIHelper::getInstance()->init(env);
    if (!peer_.adoptClassOf(env, object)) {
        engine::androidLog(6, jni::kTag, "initial JNI Analytics class Failed!");
        return false;
    }
    if (!peer_.adoptObject(env, object)) {
        engine::androidLog(6, jni::kTag, "Cache JNI Analytics jobject Java Failed!");
        return false;
    }
    return jni::findMethods(env, peer_, kMethods, methods_);
}

void AnalyticsJNI::sendEvent(const std::string& eventName, const std::string& value) {
    JNIEnv* env = peer_.envFor(methods_[kSendEvent]);
    if (env == nullptr) return;
    jni::LocalFrame frame(env);
    jstring name = jni::newString(env, eventName);
    jstring text = jni::newString(env, value);
    // Both strings must exist; a failed conversion drops the event instead of passing null to
    // Java.
    if (name == nullptr || text == nullptr) return;
    jni::callVoid(env, peer_.object(), methods_[kSendEvent], "sendEvent", name, text);
}

// Builds a java.util.HashMap entry by entry and passes it with the event name. An empty
// `parameters` skips the loop and still sends an event, with an empty map.
void AnalyticsJNI::sendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
    JNIEnv* env = peer_.envFor(methods_[kSendEventMap]);
    if (env == nullptr) return;
    // Room grows with the map: three entries give 16 + 2 * 3 = 22 references. Since the loop
    // deletes its own references, the number alive at once stays small whatever the size.
    jni::LocalFrame frame(env, static_cast<jint>(16 + 2 * parameters.size()));
    jstring name = jni::newString(env, eventName);
    if (name == nullptr) return;

    // HashMap and String are platform classes, so FindClass can resolve them even on a native
    // thread that does not see the application's class loader.
    jclass mapClass = env->FindClass("java/util/HashMap");
    if (jni::clearException(env, "FindClass java/util/HashMap") || mapClass == nullptr) return;
    jmethodID mapInit = env->GetMethodID(mapClass, "<init>", "()V");
    if (jni::clearException(env, "HashMap.<init>") || mapInit == nullptr) return;
    jobject map = env->NewObject(mapClass, mapInit);
    if (jni::clearException(env, "new HashMap") || map == nullptr) return;
    jmethodID put = env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    if (jni::clearException(env, "HashMap.put") || put == nullptr) return;

    jclass stringClass = env->FindClass("java/lang/String");
    if (jni::clearException(env, "FindClass java/lang/String") || stringClass == nullptr) return;
    // "([B)V" selects the String constructor that takes a byte array, used for keys and values;
    // the event name goes through newString instead.
    jmethodID fromBytes = env->GetMethodID(stringClass, "<init>", "([B)V");
    if (jni::clearException(env, "String.<init>([B)") || fromBytes == nullptr) return;

    for (const auto& entry : parameters) {
        jobject key = stringFromBytes(env, stringClass, fromBytes, entry.first);
        jobject value = stringFromBytes(env, stringClass, fromBytes, entry.second);
        // One entry that cannot be converted abandons the whole event, so Java does not receive a
        // partial map.
        if (key == nullptr || value == nullptr) return;
        jobject previous = env->CallObjectMethod(map, put, key, value);
        if (jni::clearException(env, "HashMap.put")) return;
        // put returns the value it replaced, normally null. Two keys that differ only after a zero
        // byte become the same Java key; the later one then wins and the old value's reference is
        // released here.
        if (previous != nullptr) env->DeleteLocalRef(previous);
        env->DeleteLocalRef(key);
        env->DeleteLocalRef(value);
    }
    jni::callVoid(env, peer_.object(), methods_[kSendEventMap], "sendEvent", name, map);
}

void AnalyticsJNI::sendEvent(const std::string& first, const std::string& second, const std::string& third,
                             long value) {
    JNIEnv* env = peer_.envFor(methods_[kSendEventLong]);
    if (env == nullptr) return;
    jni::LocalFrame frame(env);
    jstring a = jni::newString(env, first);
    jstring b = jni::newString(env, second);
    jstring c = jni::newString(env, third);
    if (a == nullptr || b == nullptr || c == nullptr) return;
    // The cast matters on 32-bit Android, where long has 32 bits while J in the signature requires
    // 64.
    jni::callVoid(env, peer_.object(), methods_[kSendEventLong], "sendEvent", a, b, c, static_cast<jlong>(value));
}

void AnalyticsJNI::sendScreenEvent(const std::string& screenName) {
    JNIEnv* env = peer_.envFor(methods_[kSendScreenEvent]);
    if (env == nullptr) return;
    jni::LocalFrame frame(env);
    jstring name = jni::newString(env, screenName);
    if (name == nullptr) return;
    jni::callVoid(env, peer_.object(), methods_[kSendScreenEvent], "sendScreenEvent", name);
}

void AnalyticsJNI::setDebugMode(bool debug) {
    JNIEnv* env = peer_.envFor(methods_[kSetDebugMode]);
    if (env == nullptr) return;
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[kSetDebugMode], "setDebugMode",
                  static_cast<jboolean>(debug ? JNI_TRUE : JNI_FALSE));
}

void AnalyticsJNI::endSession() {
    JNIEnv* env = peer_.envFor(methods_[kEndSession]);
    if (env == nullptr) return;
    jni::LocalFrame frame(env);
    jni::callVoid(env, peer_.object(), methods_[kEndSession], "endSession");
}

// The answer comes from Java on every call. False can therefore also mean that no object is
// registered, even after setDebugMode(true).
bool AnalyticsJNI::getDebugMode() {
    JNIEnv* env = peer_.envFor(methods_[kGetDebugMode]);
    if (env == nullptr) return false;
    jni::LocalFrame frame(env);
    return jni::callBoolean(env, peer_.object(), methods_[kGetDebugMode], "getDebugMode", false);
}

// Called by the Java object to register itself. The exported name encodes package, class and
// method, so renaming any of them in Java requires the same change here.
extern "C" JNIEXPORT void JNICALL Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(JNIEnv* env,
                                                                                                     jobject thiz) {
    AnalyticsJNI::getInstance()->init(env, thiz);
}
