#include "tailor/StyleLayer.h"

#include "engine/action/CallFunc.h"

StyleLayer* StyleLayer::createWithModel(engine::Sprite*) {
    auto* layer = new StyleLayer();
    if (!layer->initQuickStep(kStepStyle)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void StyleLayer::onEnter() {
    QuickStepLayer::onEnter();
    runAction(engine::CallFunc::create([this] { report(); }));
}
