#pragma once

#include "tailor/QuickStepLayer.h"

/// The ironing step: for now it shows the garment and reports at once when it has slid in.
class SmoothLayer : public QuickStepLayer {
public:
    /// Autoreleased, or null when the layer base cannot be set up.
    static SmoothLayer* create();

protected:
    SmoothLayer() = default;
};
