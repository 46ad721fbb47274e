#include "tailor/CutLayer.h"

CutLayer* CutLayer::create() {
    auto* layer = new CutLayer();
    if (!layer->initQuickStep(kStepCut)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
