#pragma once

#include <functional>

/// Where a scene asks for runtime permissions. The answer goes to the one result hook, which the asking
/// scene assigns before each request and which keeps its function for the rest of the run.
class RuntimePermissionManager {
public:
    static RuntimePermissionManager* getInstance();

    /// `permissions` is a bit set defined by the Java side (bit 23, 8388608, is storage access). No answer
    /// comes while no Java object is registered.
    void requestRuntimePermissions(int requestCode, long permissions);

    /// Receives (request code, granted) for every answer; the manager never empties it.
    std::function<void(int requestCode, bool granted)> resultHook;

private:
    RuntimePermissionManager() = default;

    static RuntimePermissionManager* instance_;
};
