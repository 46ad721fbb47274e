/*
 * Runs the bag table in two phases. init lays out the table and the shape strip and keeps the item
 * bars hidden; the strip enters once the base class reports the first entry finished. A chosen
 * shape goes from onShape to initBag, which puts the bag down and shows the bars, and then the
 * strip is removed. From there onItemBar applies items by currentCategory_, as paint or as
 * stickers. Locked picks in both phases turn into a reward request, and refreshAfterUnlock updates
 * whichever of strip or bars is in use.
 */
#include "scene/BagScene.h"

#include <cstdio>
#include <string>

#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "scribble/ScribblePatternNode.h"
#include "widgets/IconBarLayer.h"
#include "widgets/ItemBarH.h"
#include "widgets/MoveScaleSprite.h"

namespace {

constexpr const char* kTablePicture = "studio_ui/make/make_table.png";
constexpr const char* kShapeFunc = "bag_icon";
constexpr const char* kBlingFile = "choose_bling.plist";
const engine::Vec2 kTablePoint(320.0f, 140.0f);
const engine::Vec2 kBagPoint(320.0f, 570.0f);
const engine::Vec2 kStickerPoint(320.0f, 550.0f);
const engine::Size kShapeStripSize(640.0f, 260.0f);
const engine::Size kShapeIconSize(260.0f, 260.0f);
constexpr int kShapeStripZ = 10;
constexpr int kTableZ = 0;
constexpr int kBagZ = 100;
// The order matters: stickers (200) lie over the bag (100), the bag over the strip (10), and the
// strip over the table picture (0).
constexpr int kStickerZ = 200;

std::string itemPicture(const std::string& folder, int index) {
    char name[256];
    std::snprintf(name, sizeof name, "bag2/%s/%d.png", folder.c_str(), index);
    return name;
}

} // namespace

// Static, so a later BagScene of the same process sees what an earlier one left here.
bool BagScene::firstEntryOfRun_ = true;

BagScene::BagScene()
    : DesignTableLayer(Table{"bag2", "color", "bg/bag_bg.png", "sound/bg/bag.mp3", "guide/bag.wav",
                             "quenby2.0_minigame_bagdesign", &SceneEnterController::enterDressScene, 0}) {}

engine::Scene* BagScene::scene() { return sceneOf<BagScene>(); }

BagScene* BagScene::create() {
    auto* table = new BagScene();
    if (!table->init()) {
        // The table is not in the autorelease pool yet, so a failed one is deleted directly.
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

bool BagScene::init() {
    if (!initTable()) return false;
    // A missing table picture is tolerated; only a failing initTable stops the build.
    if (engine::Sprite* table = engine::Sprite::create(kTablePicture)) {
        CMVisibleRect::setPosition(table, kTablePoint);
        addToContentLayer(table, kTableZ, 0);
    }
    initShapeStrip();
    // The bars wait below until a shape is on the table.
    if (engine::Node* root = getRootNode()) root->setVisible(false);
    initBars();
    listenForStripClose();
    return true;
}

void BagScene::initShapeStrip() {
    shapeStrip_ = IconBarLayer::create();
    if (shapeStrip_ == nullptr) return;
    shapeStrip_->setIsRunAnimation(true);
    shapeStrip_->setFuncName(kShapeFunc);
    shapeStrip_->setContentSize(kShapeStripSize);
    shapeStrip_->setIconSize(kShapeIconSize);
    // Capturing `this` ties the callback to the table, which holds the strip in its own content
    // layer.
    shapeStrip_->iconCallback = [this](int tag, bool locked) { onShape(tag, locked); };
    shapeStrip_->displayUI();
    addToContentLayer(shapeStrip_, kShapeStripZ, 0);
}

void BagScene::showChooseBag() {
    if (shapeStrip_ != nullptr) shapeStrip_->viewEnter();
}

void BagScene::hideChooseBag() {
    if (shapeStrip_ == nullptr) return;
    shapeStrip_->removeFromParent();
    // The pointer does not retain the strip, so it must be cleared once the parent lets go. The
    // null value also tells refreshAfterUnlock that the shape phase is over.
    shapeStrip_ = nullptr;
}

void BagScene::onShape(int tag, bool locked) {
    if (locked) {
        const std::string key = GameData::getInstance()->getBagToolName();
        // Rewards are counted from the tag base: tag 305 is index 5. A locked shape whose reward
        // is already earned falls through and is placed like a free one.
        const int index = tag - kShapeTagBase;
        if (!RewardManager::getInstance()->isRewarded(key, index)) {
            requestReward(key, index, nullptr);
            return;
        }
    }
    if (tag == shapeShown_) return;
    initBag(tag);
    shapeShown_ = tag;
    // Comes after initBag, which still touches the strip while it exists.
    hideChooseBag();
}

void BagScene::initBag(int tag) {
    // This only takes the old bag off the table; bag_ keeps it alive until setBag replaces it
    // below.
    if (bag_ != nullptr) bag_->removeFromParent();
    if (engine::Node* root = getRootNode()) root->setVisible(true);
    Bag* bag = Bag::create(tag);
    CMVisibleRect::setPosition(bag, kBagPoint);
    addToContentLayer(bag, kBagZ, 0);
    setBag(bag);
    bag->endTouchCallback = [] {};
    showTable();
    if (shapeStrip_ != nullptr) shapeStrip_->setVisible(true);
}

// A locked item without its reward returns before any sound is played or the bag is changed.
void BagScene::onItemBar(int index, bool locked) {
    const std::string key = GameData::getInstance()->getBagToolName();
    closeSettingIfOpen();
    if (locked && !RewardManager::getInstance()->isRewarded(key, index)) {
        requestReward(key, index, itemBar_ != nullptr ? itemBar_->getItemWidget(index) : nullptr);
        return;
    }
    CMAudioUtil::getInstance()->playEffect(kMagicSound);
    playEffect(praiseList());
    if (bag_ == nullptr) return; // the strip only shows once a bag is on the table

    switch (currentCategory_) {
        // Both sticker categories share one path, because the tool name in `key` alone selects the
        // picture folder.
        case 2:
        case 3:
            placeSticker(itemPicture(key, index));
            // Painting is switched off so that a finger moving the sticker does not also colour
            // the bag.
            bag_->setEnableScribble(false);
            break;
        case 1:
            bag_->setCategoryId(1);
            if (ScribblePatternNode* canvas = bag_->getCanvas()) {
                // Items 1 to 12 are flat colours looked up by index; item 13 is the first one
                // loaded as a pattern picture.
                if (index <= kFlatColours) {
                    canvas->useTarget(GameData::getInstance()->getTargetColor(index));
                } else {
                    canvas->useTarget(itemPicture(key, index));
                }
            }
            bag_->setEnableScribble(true);
            break;
        default:
            break;
    }
}

void BagScene::placeSticker(const std::string& file) {
    MoveScaleSprite* sticker = MoveScaleSprite::create(file);
    if (sticker == nullptr) return; // the loader has named the file
    sticker->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sticker->setPosition(kStickerPoint);
    sticker->setIsClipe(false);
    // The bag's body, below its handle, in world points.
    const engine::Vec2 bagPoint = bag_->getParent()->convertToWorldSpace(bag_->getPosition());
    const engine::Size body = bag_->getBagContenSize();
    const engine::Vec2 offset = bag_->getBagRectOffset();
    // The bag's position is its centre here, so half the body is taken off each way, and the
    // offset lowers the area further. With the bag at (320, 570), a body of 400 by 300 and an
    // offset y of 20, the area starts at (120, 400) and keeps its 400 by 300 size.
    sticker->setActiveRect(engine::Rect(bagPoint.x - body.width / 2, bagPoint.y - body.height / 2 - offset.y,
                                        body.width, body.height));
    addToContentLayer(sticker, kStickerZ, 0);

    // Removes the burst of the previous sticker, so that bursts do not pile up under the same tag.
    removeChildByTag(kBlingTag);
    if (engine::ParticleSystemQuad* bling = engine::ParticleSystemQuad::create(kBlingFile)) {
        bling->setPosition(sticker->getPosition());
        addChild(bling, kBlingTag, kBlingTag);
    }
    // A member and not a static, so the hint appears once per visit, with the first sticker.
    if (!stickerHintShown_) {
        stickerHintShown_ = true;
        flashHint(zoomHint_, sticker->getPosition(), kZoomHintSeconds, "");
    }
}

void BagScene::refreshAfterUnlock(const std::string& key, int index) {
    // While the strip exists the bars are still hidden, so an unlock can only concern a shape, and
    // `key` is not needed to tell.
    if (shapeStrip_ != nullptr) {
        shapeStrip_->refreshByIndex(index);
        return;
    }
    DesignTableLayer::refreshAfterUnlock(key, index);
}
