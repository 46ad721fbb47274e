#pragma once

#include <jni.h>

#include <cstddef>
#include <string>

// Small pieces every bridge shares: attaching, exception checks, string conversion, local frames and the
// pair of global references that a registered Java object leaves behind.
namespace jni {

/// Tag of every bridge log line (Android log, error priority).
constexpr const char* kTag = "from jni";

/// The calling thread's environment on `vm`, attaching it as "NativeThread" (JNI 1.6) when it is not yet
/// attached; never detached. Null for a null VM or when attaching fails.
JNIEnv* attachCurrentThread(JavaVM* vm);

/// Clears a pending Java exception and logs it under `tag` with `what` (the JNI step or Java method that
/// raised it). True when one was pending: the caller then treats its step as failed.
bool clearException(JNIEnv* env, const char* what, const char* tag = kTag);

/// The modified UTF-8 bytes of `text`; "" for a null String.
std::string toText(JNIEnv* env, jstring text);

/// A new local Java String of the bytes of `text` (NewStringUTF); null when it cannot be made.
jstring newString(JNIEnv* env, const std::string& text);

/// Frees every local reference made in its scope. Threads attached from native code never return to Java,
/// so without a frame their local references would pile up for the whole run.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env, jint capacity = 16);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

/// The global references of a registered Java object and its class. Replacing one releases the old one.
class JavaPeer {
public:
    bool isRegistered() const { return object_ != nullptr; }
    jobject object() const { return object_; }
    jclass javaClass() const { return class_; }

    /// Holds a global reference to `object`'s class; false when it has none.
    bool adoptClassOf(JNIEnv* env, jobject object);
    /// Holds a global reference to `object`; false when none could be made.
    bool adoptObject(JNIEnv* env, jobject object);
    /// The id of an instance method of the held class; null (pending exception cleared and logged) when
    /// the class lacks it.
    jmethodID findMethod(JNIEnv* env, const char* name, const char* signature) const;
    /// Deletes both references.
    void release(JNIEnv* env);

    /// The environment to call `method` with, through the bridges' shared VM: null when no object is
    /// registered, the method was not found or the thread cannot be attached.
    JNIEnv* envFor(jmethodID method) const;

private:
    jclass class_ = nullptr;
    jobject object_ = nullptr;
};

/// One Java method a bridge calls: looked up by name and signature at registration.
struct MethodSpec {
    const char* name;
    const char* signature;
    const char* missingMessage;    // logged when the class lacks it; null logs nothing
    bool required = true;          // a missing required method ends the registration
};

/// Looks up `count` methods of the peer's class in order into `ids` (all nulled first). At the first missing
/// required one it logs that method's message and returns false; the ids after it stay null.
bool findMethods(JNIEnv* env, const JavaPeer& peer, const MethodSpec* specs, jmethodID* ids, std::size_t count,
                 const char* tag = kTag);

template <std::size_t N>
bool findMethods(JNIEnv* env, const JavaPeer& peer, const MethodSpec (&specs)[N], jmethodID (&ids)[N],
                 const char* tag = kTag) {
    return findMethods(env, peer, specs, ids, N, tag);
}

// Calls of an instance method; a pending exception afterwards is cleared and logged, and the call then
// gives `fallback`. `what` names the method in that log line.
template <typename... Args>
bool callVoid(JNIEnv* env, jobject object, jmethodID method, const char* what, Args... args) {
    env->CallVoidMethod(object, method, args...);
    return !clearException(env, what);
}

template <typename... Args>
bool callBoolean(JNIEnv* env, jobject object, jmethodID method, const char* what, bool fallback, Args... args) {
    const jboolean result = env->CallBooleanMethod(object, method, args...);
    if (clearException(env, what)) return fallback;
    return result == 1;  // only JNI_TRUE itself counts
}

template <typename... Args>
int callInt(JNIEnv* env, jobject object, jmethodID method, const char* what, int fallback, Args... args) {
    const jint result = env->CallIntMethod(object, method, args...);
    return clearException(env, what) ? fallback : static_cast<int>(result);
}

template <typename... Args>
float callFloat(JNIEnv* env, jobject object, jmethodID method, const char* what, float fallback, Args... args) {
    const jfloat result = env->CallFloatMethod(object, method, args...);
    return clearException(env, what) ? fallback : static_cast<float>(result);
}

/// A local reference to the returned object; null for a null answer or an exception.
template <typename... Args>
jobject callObject(JNIEnv* env, jobject object, jmethodID method, const char* what, Args... args) {
    jobject result = env->CallObjectMethod(object, method, args...);
    return clearException(env, what) ? nullptr : result;
}

/// The returned String as text; "" for a null answer or an exception.
template <typename... Args>
std::string callString(JNIEnv* env, jobject object, jmethodID method, const char* what, Args... args) {
    return toText(env, static_cast<jstring>(callObject(env, object, method, what, args...)));
}

} // namespace jni
