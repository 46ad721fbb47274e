#pragma once

/// Passes permission requests on to the Java permission bridge.
class RuntimePermission {
public:
    static RuntimePermission* getInstance();

    void requestRuntimePermissions(int requestCode, long permissions);

private:
    RuntimePermission() = default;

    static RuntimePermission* instance_;
};
