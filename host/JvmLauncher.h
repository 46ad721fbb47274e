#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// Starts the process's Java VM in-process. A process can hold one VM only, and one that was destroyed
/// cannot be made again, so the VM is made once and kept for the run.
///
/// The desktop game: class path game-services.jar, options "-Dgame.library.path=<libgame.so>" (or
/// -Djava.library.path=<its folder>), "-Dgame.resource.root=<pack root>", then
/// callStaticVoid(env, "com/common/desktop/DesktopServices", "start") registers every service.
class JvmLauncher {
public:
    struct Config {
        /// Jar files and class folders, joined with ':' into java.class.path.
        std::vector<std::string> classPath;
        /// Further VM options, used as given: "-Xcheck:jni", "-Dname=value", ...
        std::vector<std::string> options;
    };

    /// Creates the VM; the calling thread stays attached. When a VM already exists it is returned as it
    /// is (the config is then ignored). Null, with one log line, when no VM can be made.
    static JavaVM* start(const Config& config, JNIEnv** env = nullptr);
    /// The process's VM, or null before start.
    static JavaVM* vm();
    /// The calling thread's environment (attaching it when needed), or null without a VM.
    static JNIEnv* env();

    /// Calls a static void method without arguments ("com/common/desktop/DesktopServices", "start").
    /// False, with one log line, when the class or method is missing or it throws.
    static bool callStaticVoid(JNIEnv* env, const char* className, const char* methodName);
};
