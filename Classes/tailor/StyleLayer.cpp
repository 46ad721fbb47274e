/*
 * Builds the style step and answers its buttons. Init hangs one hidden picture per kind on the
 * model, lays a transparent band at each picture's bottom edge and parks the buttons beyond the
 * right edge; the first onEnter slides them in. The order matters: bands take their heights from
 * the pictures, and the top and skirt buttons take theirs from the placed bands. A tap raises the
 * counter of its kind, and that counter picks the picture shown and the index written to
 * TailorData.
 */
#include "tailor/StyleLayer.h"

#include "engine/action/Blink.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/action/TintTo.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystemQuad.h"
#include "engine/scene/Director.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "tailor/TailorData.h"

namespace {

constexpr const char* kVoice = "sound/tailor/choosestyle.mp3";
constexpr const char* kChangeSound = "sound/ui/button_common2.mp3";
constexpr const char* kButtons[] = {"content/tailor/btn_top.png", "content/tailor/btn_skirt.png",
                                    "content/tailor/btn_dress.png"};
// Node names of the buttons, for finding them from outside (tours).
constexpr const char* kButtonNames[] = {"btn_top", "btn_skirt", "btn_dress"};
// Where each kind's picture hangs on the style model, and by which of its points.
const engine::Vec2 kPicturePoints[] = {{43.0f, 664.97f}, {66.11f, 100.0f}, {49.0f, 675.0f}};
// The top and the dress hang from the middle of their upper edge, while the skirt is held by the
// middle of its lower edge.
const engine::Vec2 kPictureAnchors[] = {{0.5f, 1.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}};
constexpr float kButtonMargin = 16.0f;
constexpr float kButtonY = 480.0f;
constexpr float kBottomBandExtra = 130.0f;
const engine::Vec2 kModelStep(80.0f, -40.0f);

// Turns a tap count into a picture number from 1 to 6: 0 gives 1, 5 gives 6 and 6 gives 1 again.
int pictureNumber(int counter) {
    return counter % 6 + 1;
}

} // namespace

StyleLayer* StyleLayer::createWithModel(engine::Sprite* model) {
    auto* layer = new StyleLayer();
    if (!layer->initWithModel(model)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool StyleLayer::initWithModel(engine::Sprite* model) {
    if (!initWithStepType(kStepStyle)) return false;
    // An empty sprite stands in for a null model, so initModel can use model_ without a check.
    model_ = model != nullptr ? model : engine::Sprite::create();
    initModel();
    initDressEventArea();
    CMAudioUtil::getInstance()->playEffect(kVoice);
    return true;
}

void StyleLayer::initModel() {
    model_->setTexture(kModelPicture);
    for (int kind = 0; kind < kKindCount; ++kind) {
        engine::Sprite* picture = engine::Sprite::create(TailorData::garmentPicture(kind, 1));
        if (picture == nullptr) picture = engine::Sprite::create();
        picture->setPosition(kPicturePoints[kind]);
        picture->setAnchorPoint(kPictureAnchors[kind]);
        picture->setVisible(false);
        pictures_[kind] = picture;
    }
    // Drawn in this order: a dress lies under the others, should two ever show together.
    for (int kind : {kDress, kTop, kBottom}) model_->addChild(pictures_[kind]);
    // All counters are still 0 here, so this resets the three picture numbers in TailorData to 1;
    // the style index keeps its old value until the first tap.
    writeIndexes();
}

void StyleLayer::writeIndexes() {
    TailorData* data = TailorData::getInstance();
    data->setDressIndex(pictureNumber(counters_[kDress]));
    data->setTopIndex(pictureNumber(counters_[kTop]));
    data->setBottomIndex(pictureNumber(counters_[kBottom]));
}

void StyleLayer::initDressEventArea() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    for (int kind : {kDress, kTop, kBottom}) {
        float height = pictures_[kind]->getContentSize().height;
        // The extra height lifts the middle of the skirt's band, and with it the skirt button: a
        // picture 300 high gets a band of 430, whose middle lies at 215 instead of 150.
        if (kind == kBottom) height += kBottomBandExtra;
        engine::LayerColor* band = engine::LayerColor::create(engine::Color4B(255, 255, 255, 160), visible.width, height);
        band->setOpacity(0);
        addToBgLayer(band, 0, 0);
        bands_[kind] = band;
    }
    // The bands were added at height 0; they must lie at their pictures before bandMiddle reads
    // them below.
    changeEventRect();

    for (int kind = 0; kind < kKindCount; ++kind) {
        buttons_[kind] = engine::Sprite::create(kButtons[kind]);
        if (buttons_[kind] == nullptr) buttons_[kind] = engine::Sprite::create();
        buttons_[kind]->setName(kButtonNames[kind]);
    }
    engine::Sprite* dress = buttons_[kDress];
    placeButton(dress);
    const float bandHalf = bands_[kDress]->getContentSize().height * 0.5f;
    dress->setPositionY(dress->convertToWorldSpace(engine::Vec2(0.0f, bandHalf)).y + 40.0f);
    addToUILayer(dress, 0, 0);

    // The hand is a child of the dress button, so it travels and turns with it during the entry;
    // it blinks three times in one second and then stays hidden.
    if (engine::Sprite* hand = engine::Sprite::create(kGuideHand)) {
        hand->setScale(0.5f);
        const engine::Size button = dress->getContentSize();
        hand->setPosition(button.width / 2 + hand->getContentSize().width / 5, button.height / 2);
        dress->addChild(hand);
        hand->runAction(engine::Sequence::create(engine::Blink::create(1.0f, 3), engine::Hide::create()));
    }

    // World height of the middle of a band, from which the top and skirt buttons are offset.
    auto bandMiddle = [this](Kind kind) {
        engine::LayerColor* band = bands_[kind];
        return band->convertToWorldSpace(engine::Vec2(0.0f, band->getContentSize().height * 0.5f)).y;
    };
    placeButton(buttons_[kTop]);
    buttons_[kTop]->setPositionY(bandMiddle(kTop) - 375.0f);
    addToUILayer(buttons_[kTop], 0, 0);
    placeButton(buttons_[kBottom]);
    buttons_[kBottom]->setPositionY(bandMiddle(kBottom) - 35.0f);
    addToUILayer(buttons_[kBottom], 0, 0);

    for (Kind kind : {kDress, kBottom, kTop}) {
        NodeHelper::getInstance()->addNodeEvent(
            buttons_[kind], [this, kind](const NodeHelper::_EventParams& params) { onButtonEvent(kind, params); }, true);
    }
}

void StyleLayer::placeButton(engine::Sprite* button) {
    // Its left edge 16 points beyond the screen's right edge, until the entry brings it in.
    CMVisibleRect::setPosition(button, -kButtonMargin - button->getContentSize().width, kButtonY, BORDER_RIGHT,
                               BORDER_NONE);
}

void StyleLayer::changeEventRect() {
    for (int kind = 0; kind < kKindCount; ++kind) {
        engine::LayerColor* band = bands_[kind];
        if (band == nullptr) continue;
        // The picture hangs on the model and the band on the background sublayer, so the picture's
        // lower edge goes through world space into the space of the band's parent. Only the height
        // is used; x stays 0 because the band spans the visible width.
        const engine::Vec2 world = pictures_[kind]->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        const engine::Vec2 local = band->getParent() != nullptr ? band->getParent()->convertToNodeSpace(world) : world;
        band->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        band->setPosition(0.0f, local.y);
    }
}

void StyleLayer::onButtonEvent(Kind kind, const NodeHelper::_EventParams& params) {
    if (!params.isTouchBegan()) return;
    TailorData::getInstance()->setStyleIndex(kind);
    engine::Sprite* button = buttons_[kind];
    button->setColor(engine::Color3B(125, 125, 125));
    button->runAction(engine::TintTo::create(0.45f, 255, 255, 255));
    // Counted before the picture is chosen, so the first tap on a kind shows picture 2, not the
    // number 1 stored at init.
    ++counters_[kind];
    clickArea(pictures_[kind], bands_[kind], TailorData::garmentPicture(kind, pictureNumber(counters_[kind])));
    ++taps_;
    if (taps_ >= 1) {
        // The delegate is copied and cleared before the call, so later taps do not report again,
        // and one set during the call is not wiped afterwards. By now clickArea has written the
        // indexes, so the receiver reads the current choice.
        if (FinishStepDelegate delegate = getFinshStepDelegate()) {
            setFinshStepDelegate(nullptr);
            delegate(this, kStepStyle);
        }
    }
}

void StyleLayer::clickArea(engine::Sprite* picture, engine::LayerColor*, const std::string& path) {
    picture->setTexture(path);
    for (engine::Sprite* other : pictures_) other->setVisible(other == picture);
    if (engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create(kChangeParticle)) {
        const engine::Size size = picture->getContentSize();
        sparkle->setPosition(size.width * 0.5f, size.height * 0.5f);
        sparkle->setAutoRemoveOnFinish(true);
        picture->addChild(sparkle);
    }
    CMAudioUtil::getInstance()->playEffect(kChangeSound);
    // A new picture may differ in height, which shifts the lower edge of a kind hung from its top.
    // The bands follow that edge but keep the height they were created with.
    changeEventRect();
    writeIndexes();
}

void StyleLayer::onEnter() {
    TailBaseLayer::onEnter();
    // The entry moves are relative, so running them on a second entry would push the model and the
    // buttons further by the same distance.
    if (entered_) return;
    entered_ = true;
    model_->runAction(engine::MoveBy::create(kEntrySeconds, kModelStep));
    const float width = buttons_[kDress]->getContentSize().width;
    // The button's width plus both margins: a button 100 wide starts with its left edge 16 beyond
    // the screen, moves 132 to the left and rests with its right edge 16 inside. All three buttons
    // travel the distance worked out for the dress button.
    auto* entry = engine::Spawn::create(engine::MoveBy::create(kEntrySeconds, engine::Vec2(-width - 2 * kButtonMargin, 0.0f)),
                                        engine::RotateBy::create(kEntrySeconds, 360.0f));
    buttons_[kDress]->runAction(entry);
    // A running action is bound to one node, so the other two buttons need copies of their own.
    buttons_[kBottom]->runAction(entry->clone());
    buttons_[kTop]->runAction(entry->clone());
}

void StyleLayer::onExit() {
    TailBaseLayer::onExit();
}
