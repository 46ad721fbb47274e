#pragma once

#include "tailor/TailBaseLayer.h"

/// A step whose own play is still to come: it shows the garment chosen so far in the middle of the screen
/// and reports itself done as soon as it has slid in, so the room's chain can be played to its end.
class QuickStepLayer : public TailBaseLayer {
public:
    /// Reports once, then forgets its delegate.
    void onTranslateFinish() override;

protected:
    QuickStepLayer() = default;
    /// The base with `type`, then the garment picture.
    bool initQuickStep(TailStepType type);
    void report();
};
