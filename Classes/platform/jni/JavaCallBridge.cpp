/*
 * Carries text requests to Java and brings text lists back. Registration stores the VM, the class,
 * one method id and the object; a request then builds a String array, calls either the registered
 * object or a static method found by name, and copies the answer into std::string values. Both
 * routes share invokeJava and its registration check. Pushes from Java arrive through callBack,
 * which needs no registration because it works with the environment passed in.
 */
#include "platform/jni/JavaCallBridge.h"

#include "engine/core/Log.h"
#include "platform/RenderThread.h"
#include "platform/jni/JniSupport.h"

namespace {

constexpr const char* kTag = "TAG_JNI";
constexpr const char* kAcceptDataSignature =
    "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[Ljava/lang/String;";
constexpr const char* kStaticSignature = "([Ljava/lang/String;)[Ljava/lang/String;";

} // namespace

JavaCallBridge* JavaCallBridge::instance_ = nullptr;
JavaVM* JavaCallBridge::javaVM_ = nullptr;

JavaCallBridge* JavaCallBridge::getInstance() {
    if (instance_ == nullptr) instance_ = new JavaCallBridge();
    return instance_;
}

void JavaCallBridge::destroy() {
    delete instance_;
    instance_ = nullptr;
}

JavaCallBridge::~JavaCallBridge() {
    // The environment must be fetched before javaVM_ is cleared, since getJNIEnv reads that field.
    // A bridge that was never registered gets a null environment here and both deletions do
    // nothing.
    JNIEnv* env = getJNIEnv();
    deleteGlobalRef(env, object_);
    deleteGlobalRef(env, class_);
    javaVM_ = nullptr;
}

// Registers in the order VM, class, method id, object. If the method is missing on a repeated
// registration, acceptData_ becomes null while the former object_ stays, and invokeJava refuses
// requests because it needs both.
bool JavaCallBridge::init(JNIEnv* env, jobject object) {
    JavaVM* vm = nullptr;
    if (env == nullptr || env->GetJavaVM(&vm) != JNI_OK || vm == nullptr) return false;
    javaVM_ = vm;

    jclass local = object == nullptr ? nullptr : env->GetObjectClass(object);
    if (local == nullptr) return false;
    // makeGlobalRef also deletes the local class reference, so `local` must not be used below this
    // line.
    jclass global = static_cast<jclass>(makeGlobalRef(env, local));
    if (global == nullptr) return false;
    // The former class reference is released after the new one exists, so a failed attempt leaves
    // the old one in place.
    deleteGlobalRef(env, class_);
    class_ = global;

    // The string has to equal the name of the Java method letter for letter; changing its spelling
    // here makes the lookup fail.
    acceptData_ = env->GetMethodID(class_, "accpetData", kAcceptDataSignature);
    if (jni::clearException(env, "accpetData", kTag) || acceptData_ == nullptr) {
        acceptData_ = nullptr;
        engine::androidLog(6, kTag, "get Method acceptData id Failed!");
        return false;
    }

    // Calls NewGlobalRef directly because makeGlobalRef would delete the local reference, which
    // here is the argument of the running native method and still belongs to the caller.
    jobject cached = env->NewGlobalRef(object);
    if (cached == nullptr) {
        engine::androidLog(6, kTag, "Cache javaObject Failed!");
        return false;
    }
    deleteGlobalRef(env, object_);
    object_ = cached;
    return true;
}

JavaCallBridge::_JniReturn JavaCallBridge::invoke(_JniParams request) {
    _JniReturn answer;
    answer.values = invokeJava(request, false);
    return answer;
}

JavaCallBridge::_JniReturn JavaCallBridge::invokeStatic(_JniParams request) {
    _JniReturn answer;
    answer.values = invokeJava(request, true);
    return answer;
}

// Does the work of both request paths. Each failure returns `answer` as filled so far, which is
// empty until the result array is read, so a caller cannot tell a failure from a Java method that
// returned no texts.
std::vector<std::string> JavaCallBridge::invokeJava(const _JniParams& request, bool isStatic) {
    std::vector<std::string> answer;
    // Static requests are held to the same check, although they use neither the object nor this
    // method id.
    if (object_ == nullptr || acceptData_ == nullptr) {
        engine::androidLog(6, kTag, "%s::%s", "JavaCallBridge", "requestData() failed!");
        return answer;
    }
    JNIEnv* env = getJNIEnv();
    if (env == nullptr) return answer;
    // Asks for room for 16 references plus one per parameter: three parameters give 19. The frame
    // also releases everything on the early returns below.
    jni::LocalFrame frame(env, static_cast<jint>(16 + request.parameters.size()));

    jclass stringClass = env->FindClass("java/lang/String");
    if (jni::clearException(env, "FindClass java/lang/String", kTag) || stringClass == nullptr) return answer;
    jobjectArray parameters =
        env->NewObjectArray(static_cast<jsize>(request.parameters.size()), stringClass, nullptr);
    if (jni::clearException(env, "NewObjectArray", kTag) || parameters == nullptr) return answer;
    for (std::size_t i = 0; i < request.parameters.size(); ++i) {
        jstring value = jni::newString(env, request.parameters[i]);
        if (value == nullptr) return answer;
        env->SetObjectArrayElement(parameters, static_cast<jsize>(i), value);
        if (jni::clearException(env, "SetObjectArrayElement", kTag)) return answer;
        // The array now holds the string, so the local reference can go at once and long parameter
        // lists do not pile them up.
        env->DeleteLocalRef(value);
    }

    jobject result = nullptr;
    if (isStatic) {
        // info.classID is a local reference made inside the frame above, so it is freed with the
        // frame and needs no deletion here.
        JniMethodInfo_ info;
        if (!getStaticMethodInfo(info, request.className.c_str(), request.methodName.c_str())) return answer;
        result = env->CallStaticObjectMethod(info.classID, info.methodID, parameters);
    } else {
        // On this path the class and method names travel as plain strings; nothing here checks
        // that they exist.
        jstring className = jni::newString(env, request.className);
        jstring methodName = jni::newString(env, request.methodName);
        if (className == nullptr || methodName == nullptr) return answer;
        result = env->CallObjectMethod(object_, acceptData_, className, methodName, parameters);
    }
    // The result of a call that threw has no meaning, so the exception check must come before
    // `result` is looked at.
    if (jni::clearException(env, request.methodName.c_str(), kTag)) return answer;
    if (result == nullptr) {
        engine::androidLog(6, kTag, "AndroidAgent:this method don't have any return param!");
        return answer;
    }

    jobjectArray values = static_cast<jobjectArray>(result);
    const jsize count = env->GetArrayLength(values);
    for (jsize i = 0; i < count; ++i) {
        jobject element = env->GetObjectArrayElement(values, i);
        if (jni::clearException(env, "GetObjectArrayElement", kTag)) break;
        // A null element becomes an empty text, which keeps positions aligned: "a", null, "b" is
        // answered as "a", "", "b".
        answer.push_back(jni::toText(env, static_cast<jstring>(element)));
        if (element != nullptr) env->DeleteLocalRef(element);
    }
    return answer;
}

void JavaCallBridge::callBack(JNIEnv* env, int /*code*/, jobjectArray values) {
    if (env == nullptr || values == nullptr) return;
    std::vector<std::string> texts;
    const jsize count = env->GetArrayLength(values);
    for (jsize i = 0; i < count; ++i) {
        jobject element = env->GetObjectArrayElement(values, i);
        if (jni::clearException(env, "GetObjectArrayElement", kTag)) break;
        texts.push_back(jni::toText(env, static_cast<jstring>(element)));
        // No local frame is opened here, so each element is released by hand before the next one
        // is fetched.
        if (element != nullptr) env->DeleteLocalRef(element);
    }
    // Nothing in the game listens to pushes yet; the values are read so a listener can be added here.
}

JNIEnv* JavaCallBridge::getJNIEnv() { return jni::attachCurrentThread(javaVM_); }

jobject JavaCallBridge::makeGlobalRef(JNIEnv* env, jobject object) {
    if (env == nullptr || object == nullptr) return nullptr;
    jobject global = env->NewGlobalRef(object);
    env->DeleteLocalRef(object);
    return global;
}

jobject JavaCallBridge::makeGlobalRef(jobject object) { return makeGlobalRef(getJNIEnv(), object); }

void JavaCallBridge::deleteGlobalRef(JNIEnv* env, jobject object) {
    if (env != nullptr && object != nullptr) env->DeleteGlobalRef(object);
}

void JavaCallBridge::deleteGlobalRef(jobject object) {
    if (object == nullptr) return;
    deleteGlobalRef(getJNIEnv(), object);
}

jclass JavaCallBridge::getJClass(const std::string& className) {
    JNIEnv* env = getJNIEnv();
    if (env == nullptr || className.empty()) return nullptr;
    // FindClass resolves through the class loader of the calling Java method. On a thread attached
    // from native code there is none, so the system loader is used and the application's own
    // classes are not found.
    jclass found = env->FindClass(className.c_str());
    if (jni::clearException(env, className.c_str(), kTag)) return nullptr;
    return found;
}

jobject JavaCallBridge::getJObject(jclass javaClass) {
    JNIEnv* env = getJNIEnv();
    if (env == nullptr || javaClass == nullptr) return nullptr;
    jobject local = env->AllocObject(javaClass);
    if (jni::clearException(env, "AllocObject", kTag)) return nullptr;
    return makeGlobalRef(env, local);
}

jobject JavaCallBridge::getJObject(const std::string& className) {
    jclass javaClass = getJClass(className);
    if (javaClass == nullptr) return nullptr;
    jobject result = getJObject(javaClass);
    // The jclass overload leaves its argument alone, so the local class reference made by the
    // lookup is released here.
    if (JNIEnv* env = getJNIEnv()) env->DeleteLocalRef(javaClass);
    return result;
}

// Fills `info` on success only; on failure it is left as the caller passed it. After success the
// caller owns the local reference in info.classID, and info.env is valid in the calling thread
// alone.
bool JavaCallBridge::getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName) {
    JNIEnv* env = getJNIEnv();
    if (env == nullptr) return false;
    jclass javaClass = getJClass(className == nullptr ? "" : className);
    if (javaClass == nullptr) {
        engine::androidLog(6, kTag, "no class %s for static method %s", className == nullptr ? "" : className,
                           methodName == nullptr ? "" : methodName);
        return false;
    }
    // Matches only a static method that takes and returns a String array; an instance method or
    // another overload of the same name counts as missing.
    jmethodID method = env->GetStaticMethodID(javaClass, methodName, kStaticSignature);
    if (jni::clearException(env, methodName, kTag) || method == nullptr) {
        engine::androidLog(3, kTag, "Failed to find static method id of %s", methodName);
        env->DeleteLocalRef(javaClass);
        return false;
    }
    info.env = env;
    info.classID = javaClass;
    info.methodID = method;
    return true;
}

extern "C" {

JNIEXPORT void JNICALL Java_com_common_jni_JniHelper_nativeInit(JNIEnv* env, jobject thiz) {
    JavaCallBridge::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_jni_JniHelper_nativeDestroy(JNIEnv*, jobject) {
    // Deletion is handed to RenderThread::run, whereas the other two entry points do their work
    // directly in the thread Java called from.
    RenderThread::run([] { JavaCallBridge::destroy(); });
}

JNIEXPORT void JNICALL Java_com_common_jni_JniHelper_callBack(JNIEnv* env, jobject, jint code, jobjectArray values) {
    // After a destroy this creates a new, unregistered bridge, which is enough for reading the
    // values.
    JavaCallBridge::getInstance()->callBack(env, static_cast<int>(code), values);
}

} // extern "C"
