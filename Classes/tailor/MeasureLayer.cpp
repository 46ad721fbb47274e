#include "tailor/MeasureLayer.h"

#include "engine/action/CallFunc.h"

MeasureLayer* MeasureLayer::createWithModel(engine::Sprite*) {
    auto* layer = new MeasureLayer();
    if (!layer->initQuickStep(kStepMeasure)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void MeasureLayer::onEnter() {
    QuickStepLayer::onEnter();
    runAction(engine::CallFunc::create([this] { report(); }));
}
