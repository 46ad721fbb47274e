#include "tailor/QuickStepLayer.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "tailor/TailorData.h"

bool QuickStepLayer::initQuickStep(TailStepType type) {
    if (!initWithStepType(type)) return false;
    if (engine::Sprite* garment = engine::Sprite::create(TailorData::getInstance()->getGarmentPicture())) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        garment->setPosition(visible.width * 0.5f, visible.height * 0.55f);
        addToContentLayer(garment, 0);
    }
    return true;
}

void QuickStepLayer::onTranslateFinish() {
    report();
}

void QuickStepLayer::report() {
    FinishStepDelegate delegate = getFinshStepDelegate();
    if (!delegate) return;
    setFinshStepDelegate(nullptr);
    delegate(this, getTailStepType());
}
