/*
 * Starts one JVM for the whole test program and gives the tests a small JNI layer over the Java
 * class Recorder, which keeps the call lines and the scripted answers. Registering and scripting
 * go from C++ into Java, callVoid() plays the platform calling back, and calls() copies the record
 * out as C++ strings. Helpers check for Java exceptions after their calls and turn them into test
 * failures. Objects handed out by registerService() and newObject() are global references that the
 * caller must delete.
 */
#include "StandIns.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdlib>

#include "JvmLauncher.h"

namespace standins {
namespace {

// Looked up on first use and kept for the life of the process. The global reference is needed
// because a local one is not valid for that long. The first use needs a running JVM.
jclass recorderClass() {
    static jclass cls = static_cast<jclass>(env()->NewGlobalRef(env()->FindClass("com/common/standin/Recorder")));
    return cls;
}

// ExceptionDescribe prints the stack trace and also clears the pending exception. Most JNI
// functions may not be called while one is pending, so without this one failing call would upset
// the next ones. ADD_FAILURE marks the test as failed but lets it go on.
void failOnException(JNIEnv* e, const char* what) {
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        ADD_FAILURE() << "Java exception in " << what;
    }
}

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        JvmLauncher::Config config;
        config.classPath = {GAME_STANDINS_JAR};
        config.options = {"-Xcheck:jni", "-Dgame.library.path=" GAME_LIBRARY_FILE};
        JNIEnv* e = nullptr;
        if (JvmLauncher::start(config, &e) == nullptr) {
            std::fprintf(stderr, "cannot start the JVM\n");
            // Every helper here needs the JVM, so the program ends at once instead of failing test
            // by test.
            std::abort();
        }
    }
};

// Runs during static initialisation, before the tests start. GoogleTest takes ownership of the
// environment, so it is not deleted here.
[[maybe_unused]] ::testing::Environment* const kJvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

} // namespace

JNIEnv* env() { return JvmLauncher::env(); }

void reset() {
    JNIEnv* e = env();
    e->CallStaticVoidMethod(recorderClass(), e->GetStaticMethodID(recorderClass(), "reset", "()V"));
    failOnException(e, "Recorder.reset");
}

std::vector<std::string> calls() {
    JNIEnv* e = env();
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(
        recorderClass(), e->GetStaticMethodID(recorderClass(), "calls", "()[Ljava/lang/String;")));
    failOnException(e, "Recorder.calls");
    std::vector<std::string> lines;
    if (array == nullptr) return lines;
    for (jsize i = 0; i < e->GetArrayLength(array); ++i) {
        auto item = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        const char* chars = e->GetStringUTFChars(item, nullptr);
        lines.emplace_back(chars);
        e->ReleaseStringUTFChars(item, chars);
        // Released on each turn, since local references would otherwise pile up over a long
        // record.
        e->DeleteLocalRef(item);
    }
    e->DeleteLocalRef(array);
    return lines;
}

std::vector<std::string> callsOf(const std::string& prefix) {
    std::vector<std::string> matching;
    for (const std::string& line : calls()) {
        // A line shorter than the prefix does not match. Ending the prefix with "(" keeps out
        // methods whose names merely begin the same way.
        if (line.compare(0, prefix.size(), prefix) == 0) matching.push_back(line);
    }
    return matching;
}

void script(const std::string& key, const std::string& value) {
    JNIEnv* e = env();
    jstring k = e->NewStringUTF(key.c_str());
    jstring v = e->NewStringUTF(value.c_str());
    e->CallStaticVoidMethod(recorderClass(),
                            e->GetStaticMethodID(recorderClass(), "script", "(Ljava/lang/String;Ljava/lang/String;)V"),
                            k, v);
    failOnException(e, "Recorder.script");
    e->DeleteLocalRef(k);
    e->DeleteLocalRef(v);
}

// A separate Java method is used because script() passes a string in every case and so cannot
// express null.
void scriptNull(const std::string& key) {
    JNIEnv* e = env();
    jstring k = e->NewStringUTF(key.c_str());
    e->CallStaticVoidMethod(recorderClass(),
                            e->GetStaticMethodID(recorderClass(), "scriptNull", "(Ljava/lang/String;)V"), k);
    failOnException(e, "Recorder.scriptNull");
    e->DeleteLocalRef(k);
}

jobject registerService(const char* className) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(className);
    failOnException(e, className);
    if (cls == nullptr) return nullptr;
    // The JNI signature of a method without arguments that returns its own class, for example
    // "()Lcom/common/android/ads/jni/BannerAdsJni;".
    const std::string signature = std::string("()L") + className + ";";
    jobject local = e->CallStaticObjectMethod(cls, e->GetStaticMethodID(cls, "register", signature.c_str()));
    failOnException(e, "register");
    // The global reference keeps the Java object alive between tests' calls until DeleteGlobalRef;
    // the local ones are dropped right away.
    jobject global = e->NewGlobalRef(local);
    e->DeleteLocalRef(local);
    e->DeleteLocalRef(cls);
    return global;
}

jobject newObject(const char* className) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(className);
    failOnException(e, className);
    if (cls == nullptr) return nullptr;
    jobject local = e->NewObject(cls, e->GetMethodID(cls, "<init>", "()V"));
    failOnException(e, "constructor");
    jobject global = e->NewGlobalRef(local);
    e->DeleteLocalRef(local);
    e->DeleteLocalRef(cls);
    return global;
}

void callVoid(jobject object, const char* name, const char* signature, ...) {
    JNIEnv* e = env();
    jclass cls = e->GetObjectClass(object);
    jmethodID method = e->GetMethodID(cls, name, signature);
    failOnException(e, name);
    e->DeleteLocalRef(cls);
    // For an unknown name or signature GetMethodID returns null and leaves an exception, which has
    // been reported and cleared above, so the call is just skipped.
    if (method == nullptr) return;
    va_list args;
    va_start(args, signature);
    // The arguments are read as the signature says, with no check by the C++ compiler. Their
    // number, order and types must match it, as string, int and boolean do for
    // "(Ljava/lang/String;IZ)V".
    e->CallVoidMethodV(object, method, args);
    va_end(args);
    failOnException(e, name);
}

jstring string(const char* text) { return env()->NewStringUTF(text); }

void collectGarbage() {
    JNIEnv* e = env();
    jclass system = e->FindClass("java/lang/System");
    e->CallStaticVoidMethod(system, e->GetStaticMethodID(system, "gc", "()V"));
    failOnException(e, "System.gc");
    e->DeleteLocalRef(system);
}

} // namespace standins
