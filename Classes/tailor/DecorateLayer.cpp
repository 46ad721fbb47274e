#include "tailor/DecorateLayer.h"

#include "component/helper/NodeHelper.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "framework/CMAudioUtil.h"
#include "scene/SceneEnterController.h"
#include "tailor/TailorData.h"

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
        saveGarment();
        SingleTon<SceneEnterController>::getInstance()->enterBagScene();
    });
    addToUILayer(ok_, 0);
}

void DecorateLayer::saveGarment() {
    // The garment drawn into a picture of its own, as the finished step renders it, kept under its kind for
    // the dress-up room and the photo shoot.
    TailorData* record = TailorData::getInstance();
    engine::Sprite* garment = engine::Sprite::create(record->getGarmentPicture());
    if (garment == nullptr) return;
    engine::Sprite* picture = NodeHelper::getInstance()->getScaleSprite(garment, 1.0f);
    if (picture != nullptr) record->saveTailorProduct(picture, TailorData::kindName(record->getStyleIndex()));
}
