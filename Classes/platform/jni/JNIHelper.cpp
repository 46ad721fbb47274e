/*
 * Stores one Java VM for the whole process and derives the rest from it. An environment belongs to
 * a single thread, so it is looked up again for each call instead of being kept. The overloads
 * without an env argument do that lookup first and then share the code of the ones that take it.
 */
#include "platform/jni/JNIHelper.h"

#include "engine/core/Log.h"
#include "platform/jni/JniSupport.h"

JavaVM* JNIHelper::javaVM_ = nullptr;

JNIHelper* JNIHelper::getInstance() {
    static JNIHelper* instance = new JNIHelper();
    return instance;
}

JNIHelper::~JNIHelper() { javaVM_ = nullptr; }

void JNIHelper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    if (env == nullptr || env->GetJavaVM(&vm) != JNI_OK || vm == nullptr) {
        engine::androidLog(6, jni::kTag, "get JavaVM Failed!");
        return;
    }
    javaVM_ = vm;
}

JNIEnv* JNIHelper::getJNIEnv() { return jni::attachCurrentThread(javaVM_); }

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject object) {
    if (env == nullptr || object == nullptr) return nullptr;
    jobject global = env->NewGlobalRef(object);
    // The local reference is used up even when NewGlobalRef gave null, so callers must go on with
    // the returned reference alone.
    env->DeleteLocalRef(object);
    return global;
}

jobject JNIHelper::makeGlobalRef(jobject object) { return makeGlobalRef(getJNIEnv(), object); }

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject object) {
    if (env != nullptr && object != nullptr) env->DeleteGlobalRef(object);
}

void JNIHelper::deleteGlobalRef(jobject object) {
    if (object == nullptr) return;
    deleteGlobalRef(getJNIEnv(), object);
}

jobject JNIHelper::getJObject(jclass javaClass) {
    JNIEnv* env = getJNIEnv();
    if (env == nullptr || javaClass == nullptr) return nullptr;
    jobject local = env->AllocObject(javaClass);
    // AllocObject throws for an interface or abstract class; the exception has to be cleared
    // before the next JNI call.
    if (jni::clearException(env, "AllocObject")) return nullptr;
    return makeGlobalRef(env, local);
}

jclass JNIHelper::getJClass(const char* /*className*/) { return nullptr; }

jobject JNIHelper::getJObject(const char* className) {
    jclass javaClass = getJClass(className);
    return javaClass == nullptr ? nullptr : getJObject(javaClass);
}
