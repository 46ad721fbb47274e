#pragma once

/// Implemented by a scene that asks for runtime permissions and wants the player's answer.
class RuntimePermissionDelegate {
public:
    virtual void onPermissionGrantedResult(int /*requestCode*/, bool /*granted*/) {}

protected:
    ~RuntimePermissionDelegate() = default;
};
