#pragma once

#include "tailor/QuickStepLayer.h"

/// The sewing step: for now it shows the garment and reports at once when it has slid in.
class SewingMachineLayer : public QuickStepLayer {
public:
    /// Autoreleased, or null when the layer base cannot be set up.
    static SewingMachineLayer* create();

protected:
    SewingMachineLayer() = default;
};
