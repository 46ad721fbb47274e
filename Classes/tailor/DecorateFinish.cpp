// The decorating step's end: the garment rendered without the model, the finish panel with the garments
// of the run, and the next button that stores the garment and leaves for the bag-design scene.
#include <cstdio>

#include "component/helper/NodeHelper.h"
#include "engine/action/CallFunc.h"
#include "engine/core/Log.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "scene/SceneEnterController.h"
#include "tailor/DecorateLayer.h"
#include "tailor/DecorateTables.h"
#include "tailor/TailorData.h"
#include "tailor/UILayer.h"

namespace {

constexpr const char* kClickSound = "sound/ui/button_common.mp3";
constexpr const char* kWellDone = "sound/model/tailor/well_done.mp3";
constexpr const char* kSlotPattern = "diy_icon%d";
constexpr int kFinishZ = 65533;
constexpr int kPictureZ = 65534;
constexpr float kFadeSeconds = 0.55f;
constexpr uint8_t kDimOpacity = 190;
constexpr float kLightSeconds = 5.0f;

// Slots count from 1: slotName(3) gives "diy_icon3".
std::string slotName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, kSlotPattern, number);
    return name;
}

engine::Vec2 middleOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return engine::Vec2(size.width * 0.5f, size.height * 0.5f);
}

// Garments are stored as the render texture's frame, upside down; every picture of one turns it back.
engine::Sprite* uprightCopy(const engine::Sprite* garment) {
    engine::Sprite* copy = engine::Sprite::createWithSpriteFrame(garment->getSpriteFrame());
    if (copy != nullptr) copy->setFlippedY(true);
    return copy;
}

// The kind is looked up afresh from the style index; the render size, the panel offset and the
// kind under which the garment is stored come from this one key.
std::string currentKind() {
    return decorate::garmentSetup(TailorData::getInstance()->getStyleIndex()).kind;
}

} // namespace

void DecorateLayer::uiClick(engine::Ref* sender, TouchType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The handler gets the other touch phases of the OK button too, but the panel opens on the
    // release alone; showFinishWidget returns at once while a panel is already up.
    if (node == nullptr || node->getName() != kOkName || type != TouchType::ENDED) return;
    CMAudioUtil::getInstance()->playEffect(kClickSound);
    CMAudioUtil::getInstance()->playEffect(kWellDone);
    showFinishWidget();
}

// Draws the holder with its fabric, outline, detail and stickers into a texture. The live holder
// is moved for the drawing and put back afterwards, also when no texture could be made, which is
// why the null return comes after the restoring lines.
engine::Sprite* DecorateLayer::renderTailorProduct() {
    const decorate::ProductPlacement& placement = decorate::productPlacement(currentKind());
    engine::Node* model = holder_->getChildByTag(kModelTag);
    if (model != nullptr) model->setVisible(false);
    // The garment is drawn at scale 1. Afterwards kHolderScale is set, not a saved value, so the
    // holder is expected to stand at that scale.
    holder_->setScale(1.0f);
    const engine::Vec2 anchor = holder_->getAnchorPoint();
    const engine::Vec2 position = holder_->getPosition();

    engine::Director* director = engine::Director::getInstance();
    engine::RenderTexture* picture = engine::RenderTexture::create(static_cast<int>(placement.renderSize.width),
                                                                   static_cast<int>(placement.renderSize.height), true);
    if (picture != nullptr) {
        // With the anchor in the corner, holderOrigin is where the holder's bottom-left corner
        // lands in the texture.
        holder_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        holder_->setPosition(placement.holderOrigin);
        picture->beginWithClear(0, 0, 0, 0);
        // The identity matrix leaves out the parents' transforms, so the picture does not depend
        // on where the layer stands.
        holder_->visit(director->getRenderer(), engine::Mat4::IDENTITY, 0);
        picture->end();
    }
    holder_->setAnchorPoint(anchor);
    holder_->setPosition(position);
    if (model != nullptr) model->setVisible(true);
    holder_->setScale(kHolderScale);
    director->getRenderer()->flush();
    if (picture == nullptr) return nullptr; // the render texture has logged why
    picture->getSprite()->getTexture()->setAntiAliasTexParameters();
    return uprightCopy(picture->getSprite());
}

void DecorateLayer::showFinishWidget() {
    if (finishLayer_ != nullptr) return;
    // Starts fully transparent; the FadeTo below takes it to 190 of 255, about three quarters
    // opaque.
    finishLayer_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(finishLayer_);
    addToUILayer(finishLayer_);
    finishLayer_->setLocalZOrder(kFinishZ);
    NodeHelper::getInstance()->addNodeEvent(finishLayer_, nullptr, true);

    engine::ui::Widget* panel = NodeHelper::getInstance()->loadWidgetFromJson(kFinishPanelFile);
    // An empty widget keeps the code below running; the slot lookups on it then find nothing.
    if (panel == nullptr) panel = engine::ui::Widget::create(); // the reader has named the file
    // The panel is drawn for the design area; keep it in the middle of a taller or wider screen.
    panel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    panel->setPosition(CMVisibleRect::getDesignOffset());
    finishLayer_->addChild(panel);
    if (engine::Node* light = panel->findNodeByName("light")) {
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightSeconds, 360.0f)));
    }

    int number = 0;
    for (engine::Sprite* garment : TailorData::getInstance()->getProducts()) {
        // The number rises before the null checks, so a skipped garment leaves its slot empty and
        // does not shift the rest: the third garment still goes to "diy_icon3".
        engine::Node* slot = panel->findNodeByName(slotName(++number));
        if (slot == nullptr || garment == nullptr) continue;
        // Only the empty slot's own picture goes; the garment put on it shows.
        slot->setCascadeOpacityEnabled(false);
        slot->setOpacity(0);
        engine::Sprite* picture = uprightCopy(garment);
        if (picture == nullptr) continue;
        // Garments of the run may differ in kind, so the placement follows the stored garment's
        // own name, not the current style.
        const decorate::ProductPlacement& placement = decorate::productPlacement(garment->getName());
        picture->setPosition(middleOf(slot) - placement.slotOffset);
        picture->setScale(placement.slotScale);
        slot->addChild(picture, kPictureZ);
    }

    // Rendered anew at each opening, so stickers moved after a restart show in the next picture.
    newProduct_ = renderTailorProduct();
    if (newProduct_ != nullptr) {
        newProduct_->setLocalZOrder(kPictureZ);
        newProduct_->setScale(1.0f);
        // newProduct_ becomes a child of the shifted panel, so the screen centre has to be taken
        // into the panel's coordinates.
        newProduct_->setPosition(panel->convertToNodeSpace(CMVisibleRect::getCenterOfScene()) +
                                 decorate::productPlacement(currentKind()).panelOffset);
        panel->addChild(newProduct_, kPictureZ);
    }

    finishLayer_->runAction(engine::FadeTo::create(kFadeSeconds, kDimOpacity));
    if (UILayer* overlay = getTailorSceneUILayer()) overlay->exitButton(nullptr);

    NodeHelper::getInstance()->findViewByName(panel, "btn_restart", [this](engine::Ref*, TouchType type) {
        if (type != TouchType::ENDED) return;
        CMAudioUtil::getInstance()->playEffect(kClickSound);
        // Counterpart of the exitButton call made when the panel opened.
        if (UILayer* overlay = getTailorSceneUILayer()) overlay->enterButton();
        closeFinishWidget();
    });
    NodeHelper::getInstance()->findViewByName(panel, "btn_save", [](engine::Ref*, TouchType) {});
    NodeHelper::getInstance()->findViewByName(panel, "btn_next", [this](engine::Ref* sender, TouchType type) {
        if (type == TouchType::ENDED) onFinishNext(dynamic_cast<engine::ui::Widget*>(sender));
    });
}

void DecorateLayer::closeFinishWidget() {
    if (finishLayer_ == nullptr) return;
    engine::LayerColor* layer = finishLayer_;
    // Both pointers are cleared before the removal, as newProduct_ lives inside the layer. A null
    // finishLayer_ is also what lets showFinishWidget open again.
    finishLayer_ = nullptr;
    newProduct_ = nullptr;
    layer->removeFromParent();
}

void DecorateLayer::onFinishNext(engine::ui::Widget* button) {
    // Once: the first release stores the garment and starts the flight.
    if (button == nullptr || !button->isEnabled() || finishLayer_ == nullptr) return;
    button->setEnabled(false);
    CMAudioUtil::getInstance()->playEffect(kClickSound);
    // With no picture rendered there is nothing to store or to fly, so the scene is left at once.
    if (newProduct_ == nullptr) {
        leaveWorkshop();
        return;
    }
    const std::string kind = currentKind();
    // A fresh sprite of the same frame is stored, since newProduct_ has a parent and is about to
    // move. It is not flipped, which is the form uprightCopy expects.
    const int number = TailorData::getInstance()->saveTailorProduct(
        engine::Sprite::createWithSpriteFrame(newProduct_->getSpriteFrame()), kind);

    ENGINE_LOG_INFO("DecorateLayer", "the %s is stored in slot %d", kind.c_str(), number);
    const decorate::ProductPlacement& placement = decorate::productPlacement(kind);
    // Without a slot node the target stays the present place: the picture scales there and the
    // scene is still left.
    engine::Vec2 target = newProduct_->getPosition();
    engine::Node* panel = newProduct_->getParent();
    if (engine::Node* slot = panel->findNodeByName(slotName(number))) {
        slot->removeAllChildren();
        // The slot's middle goes through world points into the panel's coordinates, in which
        // newProduct_ moves; this holds however deep the slot is nested.
        target = panel->convertToNodeSpace(slot->convertToWorldSpace(middleOf(slot))) + placement.flightOffset;
        slot->runAction(engine::FadeOut::create(kFlightSeconds));
    }
    // Move and scale run side by side over kFlightSeconds; the scene changes after both have
    // finished.
    newProduct_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, target),
                              engine::ScaleTo::create(kFlightSeconds, placement.flightScale)),
        engine::CallFunc::create([this] { leaveWorkshop(); })));
}

void DecorateLayer::leaveWorkshop() {
    SingleTon<SceneEnterController>::getInstance()->enterBagScene();
}
