/*
 * Runs the card table, where a card lies ready from the start and there is no shape to choose
 * first. init builds the bars, places the card through initCard, loads the pen colours and adds
 * the hand hint. A tap on an item reaches onItemBar, which filters out locked and pen-less items
 * and then changes the skin, adds a sticker or hands over to choosePen. Two flags limit the zoom
 * and hand hints to one showing per visit.
 */
#include "scene/CardScene.h"

#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/armature/Armature.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "scribble/ScribbleShapeNode.h"
#include "widgets/ItemBarH.h"

namespace {

constexpr const char* kTag = "CardScene";
const engine::Vec2 kCardPoint(320.0f, 570.0f);
const engine::Vec2 kHandPoint(320.0f, 180.0f);
// Subtracted from the card's world point: a card at (320, 570) puts the hand at (270, 390), left
// of and below the card's position.
const engine::Vec2 kHandFromCard(50.0f, 180.0f);
constexpr int kCardZ = 100;
constexpr int kWipeItem = 1;
// Item 1 wipes and pens start at item 2, so the pen index is the item minus 2: with eight colours,
// items 2 to 9 use pens 0 to 7.
constexpr int kFirstPenItem = 2;

} // namespace

bool CardScene::firstEntryOfRun_ = true;

CardScene::CardScene()
    : DesignTableLayer(Table{"card", "card", "bg/card_bg.jpg", "bg/tailor.mp3", "guide/card.wav",
                             "quenby2.0_minigame_carddesign", &SceneEnterController::enterPhotoScene, 1}) {}

engine::Scene* CardScene::scene() { return sceneOf<CardScene>(); }

CardScene* CardScene::create() {
    auto* table = new CardScene();
    if (!table->init()) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

bool CardScene::init() {
    if (!initTable()) return false;
    initBars();
    // Follows initBars, as initCard makes the root node visible and brings the table in.
    initCard(1);
    penColors_ = GameData::getInstance()->getPenColors();
    handHint_ = addHint(kHandFile, kHandName, "1");
    if (handHint_ != nullptr) CMVisibleRect::setPosition(handHint_, kHandPoint);
    listenForStripClose();
    return true;
}

// The old card leaves its parent first but stays retained by card_ until setCard takes the new
// one.
void CardScene::initCard(int n) {
    if (card_ != nullptr) card_->removeFromParent();
    if (engine::Node* root = getRootNode()) root->setVisible(true);
    Card* card = Card::create(n);
    card->setScale(kCardScale);
    CMVisibleRect::setPosition(card, kCardPoint);
    addToContentLayer(card, kCardZ, 0);
    setCard(card);
    showTable();
}

// Needs a card that already has a parent; onItemBar tests card_ before coming here.
engine::Vec2 CardScene::cardWorldPoint() const {
    return card_->getParent()->convertToWorldSpace(card_->getPosition());
}

void CardScene::onItemBar(int index, bool locked) {
    const std::string key = GameData::getInstance()->getBagToolName();
    closeSettingIfOpen();
    if (locked && !RewardManager::getInstance()->isRewarded(key, index)) {
        requestReward(key, index, itemBar_ != nullptr ? itemBar_->getItemWidget(index) : nullptr);
        return;
    }
    // The wipe and eight pens: a further item has no pen behind it.
    if (currentCategory_ == kPenCategory &&
        (index < kWipeItem || index - kFirstPenItem >= static_cast<int>(penColors_.size()))) {
        // With eight colours item 10 ends here, since 10 - 2 is not below 8. The wipe gives 1 - 2
        // = -1 and passes only because the size is cast to int; compared as unsigned, -1 would be
        // huge and the wipe would be refused.
        ENGINE_LOG_WARN(kTag, "signature item %d has no pen; ignored", index);
        return;
    }
    if (card_ == nullptr) return;
    // Every accepted item first stops the signature, and only a chosen pen starts it again, so
    // skins and stickers are handled without drawing.
    card_->setEnableScribble(false);

    switch (currentCategory_) {
        // These categories differ only in the number passed on; changeSkin gets it to tell them
        // apart.
        case 1:
        case 2:
        case 5:
            card_->changeSkin(key, currentCategory_, index);
            break;
        case kStickerCategory: {
            // The card's point is refreshed before the sticker is added, and the zoom hint below
            // reads the same point back.
            card_->setCardPoint(cardWorldPoint());
            card_->addSticker(key, kStickerCategory, index);
            if (!stickerHintShown_) {
                stickerHintShown_ = true;
                flashHint(zoomHint_, convertToNodeSpace(card_->getCardPoint()), kZoomHintSeconds, "");
            }
            break;
        }
        case kPenCategory:
            if (!penHintShown_) {
                penHintShown_ = true;
                flashHint(handHint_, convertToNodeSpace(cardWorldPoint() - kHandFromCard), kHandHintSeconds, "1");
            }
            choosePen(index);
            break;
        default:
            break;
    }
    // Reached only by items that passed the checks above, so a refused item stays silent.
    playEffect(praiseList());
    CMAudioUtil::getInstance()->playEffect(kMagicSound);
}

void CardScene::choosePen(int index) {
    ScribbleShapeNode* canvas = card_->getScribeNode();
    if (canvas == nullptr) return;
    if (index == kWipeItem) {
        // Returns before scribbling is enabled, so after a wipe a pen has to be picked before the
        // next stroke.
        canvas->resetCanvas();
        return;
    }
    // The index is in range because onItemBar has already dropped items without a pen.
    const PenColor* pen = penColors_.at(static_cast<std::size_t>(index - kFirstPenItem));
    card_->setEnableScribble(true);
    canvas->useTargetColor(engine::Color4F(engine::Color4B(static_cast<uint8_t>(pen->getR()),
                                                           static_cast<uint8_t>(pen->getG()),
                                                           static_cast<uint8_t>(pen->getB()), 255)));
}
