/*
 * Brings up a Java VM inside the process and asks a class from the jar beside the program to
 * start. The cheap refusals, a missing jar and an unsuitable sanitizer setup, come before a VM is
 * created; after that JvmLauncher makes the VM and the call. Folder and library paths travel to
 * Java as -D system properties, so they must be settled before the VM exists.
 */
#include "JavaServices.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "JvmLauncher.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "platform/RenderThread.h"

namespace host {
namespace {

constexpr const char* kTag = "java";
constexpr const char* kServicesJar = "game-services.jar";
constexpr const char* kServicesClass = "com/common/desktop/DesktopServices";

// The Java side loads the game library by file; hand it the very file this process has loaded.
std::string gameLibraryFile() {
    // dladdr maps an address inside this process back to the file it was loaded from. canonical
    // then resolves links and relative parts; its error_code overload reports failure without
    // throwing, and the loader's own name is used instead. An empty result means no file was
    // found.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&RenderThread::markCurrent), &info) == 0 ||
        info.dli_fname == nullptr) {
        return "";
    }
    std::error_code code;
    std::filesystem::path path = std::filesystem::canonical(info.dli_fname, code);
    return code ? std::string(info.dli_fname) : path.string();
}

bool sanitizerAllowsJvm() {
#if defined(__SANITIZE_ADDRESS__)
    // The VM uses SIGSEGV for its own checks, so AddressSanitizer must not claim that signal. An
    // unset variable counts as a no.
    const char* options = std::getenv("ASAN_OPTIONS");
    return options != nullptr && std::strstr(options, "handle_segv=0") != nullptr;
#else
    return true;
#endif
}

} // namespace

bool JavaServices::start(const std::string& programFolder, const std::string& resourceRoot,
                         const std::string& storageFolder) {
    const std::string jar = programFolder + "/" + kServicesJar;
    if (!std::filesystem::exists(jar)) {
        ENGINE_LOG_WARN(kTag, "no %s beside the program: running without the Java services", kServicesJar);
        return false;
    }
    if (!sanitizerAllowsJvm()) {
        ENGINE_LOG_WARN(
            kTag,
            "address-sanitized build without ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:"
            "detect_leaks=0: running without the Java services");
        return false;
    }
    const std::string library = gameLibraryFile();
    JvmLauncher::Config config;
    config.classPath = {jar};
    // -Xrs leaves SIGINT and SIGTERM to the host, which ends the run cleanly on them.
    config.options = {"-Xrs", "-Dgame.resource.root=" + resourceRoot,
                      "-Dgame.writable.path=" + engine::FileUtils::getInstance()->getWritablePath()};
    // An empty path sends no property at all, rather than one with an empty value.
    if (!library.empty()) config.options.push_back("-Dgame.library.path=" + library);
    if (!storageFolder.empty()) config.options.push_back("-Dgame.storage.path=" + storageFolder);
    JNIEnv* env = nullptr;
    if (JvmLauncher::start(config, &env) == nullptr || env == nullptr) return false;
    // Reports from the services' threads are queued for this thread's frames.
    RenderThread::markCurrent();
    if (!JvmLauncher::callStaticVoid(env, kServicesClass, "start")) return false;
    ENGINE_LOG_INFO(kTag, "desktop services started");
    return true;
}

} // namespace host
