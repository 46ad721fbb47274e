#include "tailor/MaterialLayer.h"

#include "engine/action/CallFunc.h"

MaterialLayer* MaterialLayer::create() {
    auto* layer = new MaterialLayer();
    if (!layer->initQuickStep(kStepMaterial)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void MaterialLayer::onEnter() {
    QuickStepLayer::onEnter();
    runAction(engine::CallFunc::create([this] { report(); }));
}
