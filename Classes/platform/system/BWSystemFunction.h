#pragma once

#include "platform/system/VMQInternalLibManager.h"

/// The platform facade with one more request, sent through the generic call bridge's static path.
class BWSystemFunction : public VMQInternalLibManager {
public:
    BWSystemFunction() = default;
    ~BWSystemFunction() override = default;

    /// Sends {class "", method "setMultipleTouchEnabled", parameter "1" or "0"}; the answer is dropped.
    void setMultipleTouchEnabled(bool enabled);
};
