#pragma once

#include <jni.h>

/// Keeps the Java VM for the bridges and gives a calling thread its JNI environment.
/// The VM is stored by the first ad or analytics registration and stays for the run.
class JNIHelper {
public:
    static JNIHelper* getInstance();
    virtual ~JNIHelper();

    /// Stores the VM of `env`; logs "get JavaVM Failed!" when it cannot.
    virtual void init(JNIEnv* env);

    /// The calling thread's environment, attaching it as "NativeThread" (JNI 1.6) on first use; it is never
    /// detached. Null when no VM is known yet or attaching fails.
    JNIEnv* getJNIEnv();

    /// A new global reference to `object` (null for null); the given local reference is deleted.
    jobject makeGlobalRef(JNIEnv* env, jobject object);
    jobject makeGlobalRef(jobject object);
    /// Deletes a global reference; null is ignored.
    void deleteGlobalRef(JNIEnv* env, jobject object);
    void deleteGlobalRef(jobject object);

    /// A new instance of `javaClass`, allocated without running a constructor, as a global reference.
    jobject getJObject(jclass javaClass);
    /// Class lookup by name is not offered here: always null (the generic call bridge has a working one).
    jclass getJClass(const char* className);
    /// Null, since getJClass finds no class.
    jobject getJObject(const char* className);

    static JavaVM* getJavaVM() { return javaVM_; }

private:
    JNIHelper() = default;

    static JavaVM* javaVM_;
};
