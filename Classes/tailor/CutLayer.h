#pragma once

#include "tailor/QuickStepLayer.h"

/// The cutting step: for now it shows the garment and reports at once when it has slid in.
class CutLayer : public QuickStepLayer {
public:
    /// Autoreleased, or null when the layer base cannot be set up.
    static CutLayer* create();

protected:
    CutLayer() = default;
};
