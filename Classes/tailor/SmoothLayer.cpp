#include "tailor/SmoothLayer.h"

SmoothLayer* SmoothLayer::create() {
    auto* layer = new SmoothLayer();
    if (!layer->initQuickStep(kStepSmooth)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
