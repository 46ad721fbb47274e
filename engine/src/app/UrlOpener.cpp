/*
 * Checks a web address and hands it to xdg-open in a separate process, or to a replacement spawner
 * if one is set. The replacement sits in a slot behind a mutex, so it may be set and used from
 * different threads.
 */
#include "engine/app/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kTag = "openurl";

// The prefix must be in lower case, since only the text is folded. ASCII folding keeps the result
// independent of the locale.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    std::size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool spawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The array points into the strings of argv, which must outlive the spawn call, and it has to
    // end with a null pointer.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp() returns the error code itself and does not report it through errno.
    int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        ENGINE_LOG_WARN(kTag, "cannot start %s: %s", args[0], std::strerror(error));
        return false;
    }
    // The opener returns at once or lingers with the browser; reap it off the render thread either way.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

std::mutex& spawnerMutex() {
    static std::mutex mutex;
    return mutex;
}

UrlOpener::Spawner& spawnerSlot() {
    static UrlOpener::Spawner spawner;
    return spawner;
}

} // namespace

bool UrlOpener::isAllowed(const std::string& url) {
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (startsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool UrlOpener::open(const std::string& url) {
    if (!isAllowed(url)) {
        ENGINE_LOG_WARN(kTag, "refused to open \"%s\": only http and https addresses are opened",
                        url.c_str());
        return false;
    }
    Spawner spawner;
    {
        // The spawner is copied under the lock and called after it is released, so one that calls
        // setSpawner() does not deadlock.
        std::lock_guard<std::mutex> lock(spawnerMutex());
        spawner = spawnerSlot();
    }
    const std::vector<std::string> argv = {"xdg-open", url};
    return spawner ? spawner(argv) : spawnDetached(argv);
}

void UrlOpener::setSpawner(Spawner spawner) {
    std::lock_guard<std::mutex> lock(spawnerMutex());
    spawnerSlot() = std::move(spawner);
}

} // namespace engine
