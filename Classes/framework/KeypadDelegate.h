#pragma once

/// Receives the back key from KeypadDispatchCenter while registered there.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;

    /// True when the key was handled; false passes it to the receiver registered before this one.
    virtual bool onBackKeyDown() { return false; }
};
