#pragma once

#include <jni.h>

#include <sstream>
#include <string>
#include <vector>

/// A general request channel to the Java object of com.common.jni.JniHelper: a request names a Java class,
/// a method and text parameters, and the answer is a list of texts. Keeps a Java VM of its own.
/// Failures (not registered, method missing, Java exception, null answer) give an empty answer and log.
class JavaCallBridge {
public:
    /// A request.
    struct _JniParams {
        std::string className;    // with "/" separators
        std::string methodName;
        std::vector<std::string> parameters;

        void create(const std::string& cls, const std::string& method) {
            className = cls;
            methodName = method;
        }
        template <typename... Values>
        void create(const std::string& cls, const std::string& method, const Values&... values) {
            (insertParameter(values), ...);
            create(cls, method);
        }
        /// Appends the first blank-separated word of `value` written with default formatting (bool: "1"/"0").
        template <typename T>
        void insertParameter(const T& value) {
            std::stringstream stream;
            stream << value;
            std::string word;
            stream >> word;
            parameters.push_back(word);
        }
    };

    /// An answer.
    struct _JniReturn {
        std::vector<std::string> values;
    };

    /// A found static method.
    struct JniMethodInfo_ {
        JNIEnv* env = nullptr;
        jclass classID = nullptr;
        jmethodID methodID = nullptr;
    };

    static JavaCallBridge* getInstance();
    /// Deletes the bridge with its references and forgets its VM; the next use creates an unregistered one.
    static void destroy();

    /// Registers the Java object that called nativeInit and stores its VM.
    bool init(JNIEnv* env, jobject object);

    /// Instance path: the registered object's "accpetData" (class name, method name, parameters).
    _JniReturn invoke(_JniParams request);
    /// Static path: the named class's static method taking and answering a String array.
    _JniReturn invokeStatic(_JniParams request);
    std::vector<std::string> invokeJava(const _JniParams& request, bool isStatic);

    /// A push from Java: read and dropped.
    void callBack(JNIEnv* env, int code, jobjectArray values);

    JNIEnv* getJNIEnv();
    jobject makeGlobalRef(JNIEnv* env, jobject object);
    jobject makeGlobalRef(jobject object);
    void deleteGlobalRef(JNIEnv* env, jobject object);
    void deleteGlobalRef(jobject object);
    /// A local reference to the named class ("/" separators); null (logged) when there is none.
    jclass getJClass(const std::string& className);
    /// A new instance allocated without running a constructor, as a global reference.
    jobject getJObject(jclass javaClass);
    jobject getJObject(const std::string& className);
    bool getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName);

private:
    JavaCallBridge() = default;
    ~JavaCallBridge();

    static JavaCallBridge* instance_;
    static JavaVM* javaVM_;

    jclass class_ = nullptr;
    jobject object_ = nullptr;
    jmethodID acceptData_ = nullptr;
};
