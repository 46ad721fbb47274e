/*
 * Wraps the JNI invocation calls: finding or creating the process's VM, giving a thread its
 * JNIEnv, and calling a static Java method. start looks for an existing VM through vm() before it
 * creates one, and the JNIEnv it hands out is what callStaticVoid needs. No VM pointer is stored
 * here; JNI is asked each time. A JNIEnv is valid only on its own thread, so another thread gets
 * its own through env().
 */
#include "JvmLauncher.h"

#include "engine/core/Log.h"

namespace {

constexpr const char* kTag = "jvm";

std::string describePending(JNIEnv* env) {
    if (!env->ExceptionCheck()) return "no exception";
    env->ExceptionDescribe();  // prints the stack trace to standard error and clears it
    return "exception (stack trace above)";
}

} // namespace

JavaVM* JvmLauncher::vm() {
    JavaVM* existing = nullptr;
    jsize count = 0;
    if (JNI_GetCreatedJavaVMs(&existing, 1, &count) != JNI_OK || count == 0) return nullptr;
    return existing;
}

JNIEnv* JvmLauncher::env() {
    JavaVM* javaVM = vm();
    if (javaVM == nullptr) return nullptr;
    JNIEnv* result = nullptr;
    // GetEnv fails on a thread the VM does not know yet; such a thread is attached below and stays
    // so after the return.
    if (javaVM->GetEnv(reinterpret_cast<void**>(&result), JNI_VERSION_1_6) == JNI_OK) return result;
    if (javaVM->AttachCurrentThread(reinterpret_cast<void**>(&result), nullptr) != JNI_OK) return nullptr;
    return result;
}

JavaVM* JvmLauncher::start(const Config& config, JNIEnv** envOut) {
    if (JavaVM* existing = vm()) {
        if (envOut != nullptr) *envOut = env();
        return existing;
    }

    // Class path entries a.jar and b.jar become -Djava.class.path=a.jar:b.jar.
    std::string classPath = "-Djava.class.path=";
    for (std::size_t i = 0; i < config.classPath.size(); ++i) {
        if (i > 0) classPath += ':';
        classPath += config.classPath[i];
    }
    std::vector<std::string> texts;
    texts.push_back(classPath);
    texts.insert(texts.end(), config.options.begin(), config.options.end());

    // The options point into the strings of texts, so texts must be complete here and outlive
    // JNI_CreateJavaVM; growing it later could leave the pointers dangling.
    std::vector<JavaVMOption> options(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = const_cast<char*>(texts[i].c_str());
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes creation fail instead of being skipped.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* created = nullptr;
    JNIEnv* createdEnv = nullptr;
    const jint status = JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&createdEnv), &args);
    if (status != JNI_OK) {
        ENGINE_LOG_ERROR(kTag, "cannot create the Java VM (JNI error %d)", static_cast<int>(status));
        return nullptr;
    }
    if (envOut != nullptr) *envOut = createdEnv;
    return created;
}

bool JvmLauncher::callStaticVoid(JNIEnv* env, const char* className, const char* methodName) {
    if (env == nullptr) return false;
    jclass javaClass = env->FindClass(className);
    if (javaClass == nullptr) {
        ENGINE_LOG_ERROR(kTag, "no class %s: %s", className, describePending(env).c_str());
        return false;
    }
    jmethodID method = env->GetStaticMethodID(javaClass, methodName, "()V");
    if (method == nullptr) {
        ENGINE_LOG_ERROR(kTag, "no static method %s.%s()V: %s", className, methodName, describePending(env).c_str());
        env->DeleteLocalRef(javaClass);
        return false;
    }
    env->CallStaticVoidMethod(javaClass, method);
    // Noted before describePending, which clears the exception: a check made after it would report
    // success.
    const bool failed = env->ExceptionCheck();
    if (failed) ENGINE_LOG_ERROR(kTag, "%s.%s threw: %s", className, methodName, describePending(env).c_str());
    env->DeleteLocalRef(javaClass);
    return !failed;
}
