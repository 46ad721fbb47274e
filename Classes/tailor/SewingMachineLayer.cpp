#include "tailor/SewingMachineLayer.h"

SewingMachineLayer* SewingMachineLayer::create() {
    auto* layer = new SewingMachineLayer();
    if (!layer->initQuickStep(kStepSewing)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
