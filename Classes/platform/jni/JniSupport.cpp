/*
 * Implements the steps the bridges build on. A bridge lets its JavaPeer adopt the class, then the
 * object, and looks up method ids against that class; for a call it asks envFor for an
 * environment, opens a LocalFrame and checks for an exception afterwards. Failures come back as
 * null, false or an empty string, never as a pending Java exception from the helpers that check
 * for one.
 */
#include "platform/jni/JniSupport.h"

#include "engine/core/Log.h"
#include "platform/jni/JNIHelper.h"

namespace jni {

JNIEnv* attachCurrentThread(JavaVM* vm) {
    if (vm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    // Threads that are already attached, Java's own included, return here, so the name below
    // applies just to threads attached by this call.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    JavaVMAttachArgs args;
    args.version = JNI_VERSION_1_6;
    args.name = const_cast<char*>("NativeThread");
    args.group = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    return env;
}

bool clearException(JNIEnv* env, const char* what, const char* tag) {
    if (env == nullptr || !env->ExceptionCheck()) return false;
    // The throwable must be taken before ExceptionClear, which would lose it, and the clearing
    // must come before FindClass and toString, which may not run with an exception pending.
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();

    // Name the exception by its toString(); anything going wrong on the way only shortens the line.
    std::string description = "unknown exception";
    jclass throwableClass = env->FindClass("java/lang/Throwable");
    if (throwableClass != nullptr && thrown != nullptr) {
        jmethodID toString = env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;");
        if (toString != nullptr) {
            jobject text = env->CallObjectMethod(thrown, toString);
            if (!env->ExceptionCheck()) description = toText(env, static_cast<jstring>(text));
            if (text != nullptr) env->DeleteLocalRef(text);
        }
    }
    // Drops a second exception raised while describing the first, so the caller can go on making
    // JNI calls.
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (throwableClass != nullptr) env->DeleteLocalRef(throwableClass);
    if (thrown != nullptr) env->DeleteLocalRef(thrown);

    engine::androidLog(6, tag, "Java exception after %s: %s", what, description.c_str());
    return true;
}

std::string toText(JNIEnv* env, jstring text) {
    if (env == nullptr || text == nullptr) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars == nullptr) {
        clearException(env, "GetStringUTFChars");
        return std::string();
    }
    // The length counts encoded bytes, not characters: "é" gives 2. The copy has to be made before
    // the release below, after which `chars` is invalid.
    std::string result(chars, static_cast<std::size_t>(env->GetStringUTFLength(text)));
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

jstring newString(JNIEnv* env, const std::string& text) {
    // Reading stops at the first zero byte, so "ab\0cd" becomes "ab".
    jstring result = env->NewStringUTF(text.c_str());
    return clearException(env, "NewStringUTF") ? nullptr : result;
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(false) {
    if (env_ == nullptr) return;
    // Remembers whether the push worked; popping without it would remove a frame that belongs to
    // the caller.
    pushed_ = env_->PushLocalFrame(capacity) == JNI_OK;
    if (!pushed_) clearException(env_, "PushLocalFrame");
}

LocalFrame::~LocalFrame() {
    // Passing null lets no local reference outlive the frame, so results must be copied into C++
    // values or global references before the scope ends.
    if (pushed_) env_->PopLocalFrame(nullptr);
}

bool JavaPeer::adoptClassOf(JNIEnv* env, jobject object) {
    jclass local = object == nullptr ? nullptr : env->GetObjectClass(object);
    if (local == nullptr) return false;
    jclass global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (global == nullptr) return false;
    // Released only once the replacement exists, so a failed adoption keeps the former class. Ids
    // found for that former class must be looked up again.
    if (class_ != nullptr) env->DeleteGlobalRef(class_);
    class_ = global;
    return true;
}

bool JavaPeer::adoptObject(JNIEnv* env, jobject object) {
    jobject global = object == nullptr ? nullptr : env->NewGlobalRef(object);
    if (global == nullptr) return false;
    if (object_ != nullptr) env->DeleteGlobalRef(object_);
    object_ = global;
    return true;
}

jmethodID JavaPeer::findMethod(JNIEnv* env, const char* name, const char* signature) const {
    if (class_ == nullptr) return nullptr;
    jmethodID method = env->GetMethodID(class_, name, signature);
    if (clearException(env, name)) return nullptr;
    return method;
}

bool findMethods(JNIEnv* env, const JavaPeer& peer, const MethodSpec* specs, jmethodID* ids, std::size_t count,
                 const char* tag) {
    // Clears ids left from an earlier registration. If the third of eight required methods is
    // missing, entries 0 and 1 are set and 2 to 7 stay null.
    for (std::size_t i = 0; i < count; ++i) ids[i] = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        ids[i] = peer.findMethod(env, specs[i].name, specs[i].signature);
        if (ids[i] != nullptr) continue;
        if (specs[i].missingMessage != nullptr) engine::androidLog(6, tag, "%s", specs[i].missingMessage);
        if (specs[i].required) return false;
    }
    return true;
}

void JavaPeer::release(JNIEnv* env) {
    if (env != nullptr) {
        if (object_ != nullptr) env->DeleteGlobalRef(object_);
        if (class_ != nullptr) env->DeleteGlobalRef(class_);
    }
    object_ = nullptr;
    class_ = nullptr;
}

JNIEnv* JavaPeer::envFor(jmethodID method) const {
    // Checked before the environment is requested, so a call that cannot be made does not attach
    // the thread.
    if (object_ == nullptr || method == nullptr) return nullptr;
    return JNIHelper::getInstance()->getJNIEnv();
}

} // namespace jni
