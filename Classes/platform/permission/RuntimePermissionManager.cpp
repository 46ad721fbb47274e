/*
 * Hands requests on and holds the result hook for the answers; it never sets the hook itself, so a
 * scene must assign it before asking.
 */
#include "platform/permission/RuntimePermissionManager.h"

#include "platform/permission/RuntimePermission.h"

RuntimePermissionManager* RuntimePermissionManager::instance_ = nullptr;

RuntimePermissionManager* RuntimePermissionManager::getInstance() {
    if (instance_ == nullptr) instance_ = new RuntimePermissionManager();
    return instance_;
}

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, long permissions) {
    RuntimePermission::getInstance()->requestRuntimePermissions(requestCode, permissions);
}
