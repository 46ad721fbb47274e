/*
 * Forwards a permission request unchanged to the JNI bridge, through a singleton made on first
 * use; the player's answer does not come back this way.
 */
#include "platform/permission/RuntimePermission.h"

#include "platform/permission/RuntimePermissionJNI.h"

RuntimePermission* RuntimePermission::instance_ = nullptr;

RuntimePermission* RuntimePermission::getInstance() {
    if (instance_ == nullptr) instance_ = new RuntimePermission();
    return instance_;
}

void RuntimePermission::requestRuntimePermissions(int requestCode, long permissions) {
    RuntimePermissionJNI::getInstance()->requestRuntimePermissions(requestCode, permissions);
}
