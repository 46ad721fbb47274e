#include "tailor/DecorateLayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "framework/CMAudioUtil.h"
#include "scene/SceneEnterController.h"

DecorateLayer* DecorateLayer::create() {
    auto* layer = new DecorateLayer();
    if (!layer->initQuickStep(kStepDecorate)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void DecorateLayer::onTranslateFinish() {
    if (ok_ != nullptr) return;
    ok_ = engine::ui::Button::create(kOkPicture);
    if (ok_ == nullptr) return;
    ok_->setName(kOkName);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    ok_->setPosition(engine::Vec2(visible.width - 90.0f, 90.0f));
    ok_->addTouchEventListener([this](engine::Ref*, TouchType type) {
        if (type != TouchType::ENDED) return;
        ok_->setTouchEnabled(false);
        CMAudioUtil::getInstance()->playEffect("sound/ui/button_common.mp3");
        SingleTon<SceneEnterController>::getInstance()->enterBagScene();
    });
    addToUILayer(ok_, 0);
}
