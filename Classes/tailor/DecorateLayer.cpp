/*
 * Builds the decorating step: a holder node carries the model, the garment cut from fabric and the
 * stickers, while a category panel and a detail panel with a grid trade places. A tap on a
 * category fills the grid from icons_ through the adapter. A tap on an item drops a sticker on the
 * holder or, while the item is locked, notes it as pending and requests a video, whose outcome
 * returns as a custom event to adsCallback. opened_ records the categories seen and decides when
 * the OK button shows. The grid is sized from the detail panel, so init builds the panels first.
 */
#include "tailor/DecorateLayer.h"

#include <cstdio>

#include "component/helper/NodeHelper.h"
#include "component/helper/RewardManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/particle/ParticleSystemQuad.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "framework/AdloadingLayerPage.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "framework/FileUtility.h"
#include "framework/RewardAdsInfo.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/system/VMQInternalLibManager.h"
#include "tailor/DecorateTables.h"
#include "tailor/HSLSprite.h"
#include "tailor/NailDecoSprite.h"
#include "tailor/TailorData.h"
#include "widgets/GridView.h"
#include "widgets/RewardGridAdapter.h"

namespace {

constexpr const char* kTag = "DecorateLayer";
constexpr int kLogDebug = 3;
constexpr const char* kBackground = "content/bg/tailor/style.png";
constexpr const char* kModelPicture = "content/public/model/model.png";
constexpr const char* kFabricPattern = "content/tailor/sewing/material/%d.png";
constexpr const char* kPedestal = "content/dress/dizuo.png";
constexpr const char* kItemBorder = "ui/item_border.png";
constexpr const char* kRoot = "content/tailor/decorate";
constexpr const char* kHandMotion = "studio/animation/hand_motion/hand_motion.ExportJson";
constexpr const char* kVoice = "sound/model/tailor/add_accessaries.mp3";
constexpr const char* kPanelSound = "sound/tool/select7.mp3";
constexpr const char* kPlaceSound = "sound/tool/magic.mp3";
constexpr const char* kGotSound = "sound/got.mp3";
constexpr const char* kPlaceParticle = "particle/dress.plist";
constexpr const char* kUnlockParticle = "particle/signature.plist";
constexpr const char* kCategoryIn = "popup_1_in";
// Widens the holder beyond the model picture; as the model sits in the middle, 266.5 points fall
// on either side, and the clip node takes the same size.
constexpr float kHolderExtraWidth = 533.0f;
constexpr float kModelRise = 35.0f;
constexpr float kDetailTop = 250.0f;
constexpr float kDetailOut = 50.0f;
constexpr float kFoldInset = 15.0f;
constexpr float kRestoreScale = 1.5f;
constexpr float kRestoreX = -15.81f;
constexpr float kUnlockSeconds = 1.5f;
constexpr int kHighDetailZ = 100;
constexpr int kUnlockParticleZ = 50;
constexpr int kParticleZ = 32767;
const engine::Vec2 kHolderPoint(250.0f, 445.0f);
const engine::Size kGridInset(30.0f, 50.0f);
constexpr float kGridGap = 10.0f;

// Turns away names that are not in kCategories, so such a name does not mark a category as opened
// or become part of a sticker's picture path.
bool isCategory(const std::string& name) {
    for (const char* category : decorate::kCategories) {
        if (name == category) return true;
    }
    return false;
}

engine::Vec2 middleOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return engine::Vec2(size.width * 0.5f, size.height * 0.5f);
}

} // namespace

DecorateLayer* DecorateLayer::create() {
    auto* layer = new DecorateLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

DecorateLayer::DecorateLayer() {
    // Registered in the constructor with a captured this, so the destructor has to remove it, also
    // after a failed init.
    rewardListener_ = getEventDispatcher()->addCustomEventListener(
        kRewardCallbackEvent, [this](engine::EventCustom* event) { adsCallback(event); });
}

DecorateLayer::~DecorateLayer() {
    if (rewardListener_ != nullptr) getEventDispatcher()->removeEventListener(rewardListener_);
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kHandMotion);
    adapter_ = nullptr;
}

bool DecorateLayer::init() {
    if (!initWithStepType(kStepDecorate)) return false;
    setBackground(kBackground);
    stickerRect_ = decorate::garmentSetup(TailorData::getInstance()->getStyleIndex()).stickerRect;
    initModel();
    initUi();
    initGridView();
    // Entering the categories as unopened matters: isAllTypeSelected is true for an empty map and
    // would show the OK button at once.
    for (const char* category : decorate::kCategories) insertTypeSelected(category, false);
    CMAudioUtil::getInstance()->stopAllEffect();
    CMAudioUtil::getInstance()->playEffect(kVoice);
    return true;
}

// ---- the dressed model and the mask ----

void DecorateLayer::initModel() {
    const TailorData* data = TailorData::getInstance();
    const int style = data->getStyleIndex();
    const decorate::GarmentSetup& setup = decorate::garmentSetup(style);
    const int number = decorate::garmentNumber(style);

    engine::Sprite* model = engine::Sprite::create(kModelPicture);
    if (model == nullptr) model = engine::Sprite::create();
    // initMaskImage and renderTailorProduct find the model by this tag to hide it from their
    // pictures.
    model->setTag(kModelTag);

    holder_ = engine::Sprite::create();
    CMVisibleRect::setPosition(holder_, kHolderPoint, BORDER_NONE, BORDER_NONE);
    holder_->setContentSize(model->getContentSize() + engine::Size(kHolderExtraWidth, 0.0f));
    addToUILayer(holder_, 0);
    const engine::Vec2 centre = middleOf(holder_);
    model->setPosition(centre + engine::Vec2(0.0f, kModelRise));
    holder_->addChild(model);

    // The outline is drawn as it is and also cuts the fabric to its shape.
    engine::Sprite* stencil = engine::Sprite::create();
    // The stencil has the holder's size and middle, so the outline, the detail and the fabric are
    // placed from one common point.
    stencil->setContentSize(holder_->getContentSize());
    stencil->setPosition(centre);
    if (engine::Sprite* outline = engine::Sprite::create(decorate::numbered(setup.outline, number))) {
        // The same offset is taken off the outline and the detail picture, which keeps the two
        // aligned; change one and the other must follow.
        outline->setPosition(middleOf(stencil) - setup.offset);
        stencil->addChild(outline);
    }
    holder_->addChild(stencil);

    if (engine::Sprite* detail = engine::Sprite::create(decorate::numbered(setup.highDetail, number))) {
        detail->setPosition(middleOf(stencil) - setup.offset);
        holder_->addChild(detail, kHighDetailZ);
    }

    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setInverted(false);
    // At threshold 0 the pixels of the outline with some alpha let the fabric through, so the cut
    // follows the drawn shape and not the picture's rectangle.
    clip->setAlphaThreshold(0.0f);
    clip->setContentSize(holder_->getContentSize());
    clip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    clip->setPosition(centre);
    holder_->addChild(clip);
    if (engine::Sprite* fabric = engine::Sprite::create(decorate::numbered(kFabricPattern, data->getMaterialIndex()))) {
        fabric->setPosition(middleOf(clip));
        clip->addChild(fabric);
    }

    // Kept as the garment's recolouring sprite; nothing shows it.
    const std::string pocket = getDressRootPath() + "/pocket/" + std::to_string(data->getDressIndex()) + ".png";
    pocket_ = HSLSprite::createWithHSL(pocket, HSLSprite::_HSL{0.0f, 0.0f, 0.0f});
    if (pocket_ != nullptr) {
        // The name is one less than the picture's number: dress index 3 loads "3.png" and is named
        // "2".
        pocket_->setName(std::to_string(data->getDressIndex() - 1));
        pocket_->setVisible(false);
        pocket_->setPosition(centre);
        holder_->addChild(pocket_);
    }

    holder_->setScale(kHolderScale);
    // The mask comes last, as it draws the holder with the children and the scale set above.
    initMaskImage();
}

void DecorateLayer::initMaskImage() {
    engine::Node* model = holder_->getChildByTag(kModelTag);
    // The model is hidden for the drawing, so the mask holds the garment alone.
    if (model != nullptr) model->setVisible(false);
    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    engine::RenderTexture* mask = engine::RenderTexture::create(static_cast<int>(window.width),
                                                                static_cast<int>(window.height), true);
    if (mask != nullptr) {
        // The holder where it will stand on the screen: the layer has not moved yet, and after its slide
        // it stands here again.
        mask->beginWithClear(0, 0, 0, 0);
        holder_->visit(director->getRenderer(), holder_->getParent()->getNodeToWorldTransform(), 0);
        mask->end();
    }
    // Shown again before the null check, so a failed texture does not leave the model invisible.
    if (model != nullptr) model->setVisible(true);
    director->getRenderer()->flush();
    if (mask == nullptr) return; // the render texture has logged why
    mask->getSprite()->getTexture()->setAntiAliasTexParameters();
    engine::androidLog(kLogDebug, kTag, "%s", engine::FileUtils::getInstance()->getWritablePath().c_str());
    mask->saveToFile(kMaskFile, engine::RenderTexture::Format::PNG, true);
}

// ---- the panels ----

void DecorateLayer::initUi() {
    categoryPanel_ = engine::LayoutLoader::createNode(kCategoryPanelFile);
    if (categoryPanel_ == nullptr) categoryPanel_ = engine::Node::create(); // the loader has named the file
    // The loaded panel has the size it was designed in; doLayout places its children anew for the
    // visible size set here.
    categoryPanel_->setContentSize(engine::Director::getInstance()->getVisibleSize());
    engine::ui::Helper::doLayout(categoryPanel_);
    addToUILayer(categoryPanel_, 0);
    if (engine::ActionTimeline* timeline = engine::LayoutLoader::createTimeline(kCategoryPanelFile)) {
        categoryPanel_->runAction(timeline);
        timeline->play(kCategoryIn, false);
    }
    // Base for the later slides: they aim at this x, not at wherever the panel happens to be, and
    // typeClick shifts it.
    categoryRestX_ = categoryPanel_->getPositionX();
    if (auto* fold = findViewByName<engine::ui::CheckBox>(categoryPanel_, "btn_up")) {
        fold->addEventListener([this](engine::Ref* sender, CheckBoxEvent event) { typeClick(sender, event); });
    }
    for (const char* category : decorate::kCategories) {
        if (auto* button = findViewByName<engine::ui::Button>(categoryPanel_, category)) {
            button->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onButtonClick(sender, type); });
        }
    }

    detailPanel_ = engine::Sprite::create(kDetailPanelPicture);
    if (detailPanel_ == nullptr) detailPanel_ = engine::Sprite::create();
    detailPanel_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    placeDetailPanel(false);
    // Hidden until a category is opened: its restore button would peek in from the right edge.
    detailPanel_->setVisible(false);
    addToUILayer(detailPanel_, 0);

    if (engine::Sprite* restore = engine::Sprite::create(kRestorePicture)) {
        restore->setName("btn_restore");
        restore->setScale(kRestoreScale);
        // Lowers the button by its scaled height: on a panel 600 high a picture of 60 is placed at
        // 600 - 60 * 1.5 = 510.
        restore->setPosition(kRestoreX, detailPanel_->getContentSize().height -
                                            restore->getContentSize().height * kRestoreScale);
        detailPanel_->addChild(restore, -1);
        NodeHelper::getInstance()->addNodeEvent(
            restore,
            [this](const NodeHelper::_EventParams& params) {
                if (!params.isTouchEnded()) return;
                CMAudioUtil::getInstance()->playEffect(kPanelSound);
                hideDetailPanel(nullptr);
            },
            true);
    }
}

void DecorateLayer::placeDetailPanel(bool shown) {
    // A shown panel touches the right edge. Hidden, a panel 400 wide gets -400 - 50 = -450 and
    // stands past the edge with 50 to spare.
    const float x = shown ? 0.0f : -detailPanel_->getContentSize().width - kDetailOut;
    CMVisibleRect::setPosition(detailPanel_, x, kDetailTop, BORDER_RIGHT, BORDER_TOP);
}

void DecorateLayer::initGridView() {
    if (grid_ == nullptr) {
        const engine::Size panel = detailPanel_->getContentSize();
        // A panel of 400 by 600 leaves a grid of 370 by 550; the grid is anchored to the right
        // edge, so the spare width falls on the left.
        grid_ = GridView::create(engine::Size(panel.width - kGridInset.width, panel.height - kGridInset.height));
        // Without a grid adapter_ stays empty as well, which changeGridData, itemClick and
        // changeClothes test for.
        if (grid_ == nullptr) return;
        grid_->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        grid_->setPosition(panel.width, panel.height * 0.5f);
        grid_->setDirection(GridView::VERTICAL, 1);
        grid_->setVSpace(kGridGap);
        grid_->setOnItemClick([this](GridView* grid, long index) { itemClick(grid, index); });
        detailPanel_->addChild(grid_);
    }
    if (!adapter_) adapter_ = RewardGridAdapter::createM(grid_, RewardGridAdapter::kBadgePicture, kItemBorder);
}

void DecorateLayer::typeClick(engine::Ref* sender, CheckBoxEvent) {
    CMAudioUtil::getInstance()->playEffect(kPanelSound);
    auto* fold = dynamic_cast<engine::ui::CheckBox*>(sender);
    // The step is the detail panel's width less 15: with 400 it is 385, added when the box is
    // selected and taken off when it is not. The sum is kept in categoryRestX_, so showDetailPanel
    // and hideDetailPanel reckon from the folded or unfolded place.
    const float step = detailPanel_->getContentSize().width - kFoldInset;
    categoryRestX_ += fold != nullptr && fold->isSelected() ? step : -step;
    categoryPanel_->runAction(engine::MoveTo::create(
        kPanelSeconds, engine::Vec2(categoryRestX_, categoryPanel_->getPositionY())));
}

void DecorateLayer::onButtonClick(engine::Ref* sender, TouchType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type != TouchType::ENDED || button == nullptr || !isCategory(button->getName())) return;
    const std::string category = button->getName();
    CMAudioUtil::getInstance()->playEffect(kPanelSound);
    changeGridData(category);
    showDetailPanel(nullptr);
    insertTypeSelected(category, true);
    // ok_ is null until onTranslateFinish has run; categories opened earlier are caught up there.
    if (ok_ != nullptr) ok_->setVisible(isAllTypeSelected());
}

// The panels slide to fixed places rather than by fixed distances, so a second tap during a slide cannot
// leave them out of place.
void DecorateLayer::showDetailPanel(const std::function<void()>& callback) {
    // Stopping the earlier slide also discards its Hide and its callback, so a panel is not hidden
    // in the middle of the new slide, and the callback given to the interrupted one is not called.
    categoryPanel_->stopAllActions();
    detailPanel_->stopAllActions();
    const float y = categoryPanel_->getPositionY();
    categoryPanel_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kPanelSeconds, engine::Vec2(categoryRestX_ + categoryPanel_->getContentSize().width, y)),
        engine::Hide::create()));
    detailPanel_->setVisible(true);
    // placeDetailPanel serves as a ruler here: the panel is put at its goal, the goal is read, and
    // the panel goes back to slide from where it stood.
    const engine::Vec2 hidden = detailPanel_->getPosition();
    placeDetailPanel(true);
    const engine::Vec2 shown = detailPanel_->getPosition();
    detailPanel_->setPosition(hidden);
    detailPanel_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPanelDelay),
        engine::MoveTo::create(kPanelSeconds, engine::Vec2(shown.x, hidden.y)),
        engine::CallFunc::create([this, callback] {
            // The slide changes x alone; this sets the exact final place, y included.
            placeDetailPanel(true);
            if (callback) callback();
        })));
}

void DecorateLayer::hideDetailPanel(const std::function<void()>& callback) {
    categoryPanel_->stopAllActions();
    detailPanel_->stopAllActions();
    const engine::Vec2 now = detailPanel_->getPosition();
    placeDetailPanel(false);
    const engine::Vec2 hidden = detailPanel_->getPosition();
    detailPanel_->setPosition(now);
    // Hide runs before the callback, so a callback finds the panel already out of sight. The
    // category panel meanwhile waits kPanelDelay and returns to categoryRestX_.
    detailPanel_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kPanelSeconds, engine::Vec2(hidden.x, now.y)), engine::Hide::create(),
        engine::CallFunc::create([this, callback] {
            placeDetailPanel(false);
            if (callback) callback();
        })));
    categoryPanel_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPanelDelay), engine::Show::create(),
        engine::MoveTo::create(kPanelSeconds, engine::Vec2(categoryRestX_, categoryPanel_->getPositionY()))));
}

void DecorateLayer::insertTypeSelected(const std::string& category, bool opened) {
    // Writes over an earlier value; after init the one caller here passes true, so a seen category
    // stays seen.
    opened_[category] = opened;
}

bool DecorateLayer::isAllTypeSelected() const {
    for (const auto& entry : opened_) {
        if (!entry.second) return false;
    }
    return true;
}

// ---- the grid ----

std::string DecorateLayer::getDressRootPath() {
    return kRoot;
}

std::string DecorateLayer::getIconPath(const std::string& category) {
    return getDressRootPath() + "/" + category + "/icon";
}

void DecorateLayer::changeGridData(const std::string& category) {
    category_ = category;
    if (!adapter_) {
        engine::androidLog(6, kTag, "%s function:%s line:%d", "jni/../../../Classes/scene/TailorCompent/DecorateLayer",
                           "changeGridData", 842);
        ENGINE_ASSERT(false, "Adapter 还没有初始化");
        return;
    }
    const engine::Vector<engine::Node*> items = getIconData(category);
    adapter_->setData(items, category);
    adapter_->defaultChoose();
}

engine::Vector<engine::Node*> DecorateLayer::getIconData(const std::string& category) {
    // The pictures of a category are loaded at its first opening; later openings get the same
    // nodes from icons_.
    return isIconLoaded(category) ? getIconDataInMap(category) : loadIconData(category);
}

bool DecorateLayer::isIconLoaded(const std::string& category) const {
    return icons_.find(category) != icons_.end();
}

engine::Vector<engine::Node*> DecorateLayer::getIconDataInMap(const std::string& category) const {
    auto found = icons_.find(category);
    return found != icons_.end() ? found->second : engine::Vector<engine::Node*>();
}

engine::Vector<engine::Node*> DecorateLayer::loadIconData(const std::string& category) {
    const std::string folder = getIconPath(category);
    // The count bounds the names tried, so the files have to run from 1 without gaps: with 1, 2
    // and 4 the count is 3 and 4.png is not reached.
    const int count = countIcons(folder);
    engine::androidLog(kLogDebug, kTag, "icon count = %d", count);
    engine::Vector<engine::Node*> items;
    for (int n = 1; n <= count; ++n) {
        engine::Sprite* icon = engine::Sprite::create(folder + "/" + std::to_string(n) + ".png");
        if (icon == nullptr) continue; // the texture cache has named it; the items after it move up
        engine::Sprite* pedestal = engine::Sprite::create(kPedestal);
        if (pedestal == nullptr) {
            // The empty pedestal borrows the icon's size, so the grid item keeps an extent and the
            // icon stays in its middle.
            pedestal = engine::Sprite::create();
            pedestal->setContentSize(icon->getContentSize());
        }
        icon->setPosition(middleOf(pedestal));
        pedestal->addChild(icon);
        // Named for tours: "pocket_3".
        pedestal->setName(category + "_" + std::to_string(n));
        items.pushBack(pedestal);
    }
    // An empty result is kept too, so a folder without pictures is not counted again.
    icons_[category] = items;
    return items;
}

void DecorateLayer::itemClick(GridView* grid, long index) {
    if (!adapter_) return;
    const std::string category = adapter_->getType();
    // A locked item places no sticker; the tap ends in a request, or in a message when there is no
    // network.
    if (!RewardManager::getInstance()->isRewarded(category, index)) {
        if (!isNetworkAvailable()) {
            popAlert(kNoNetwork);
            return;
        }
        // Noted before the request, because the outcome arrives later in adsCallback, which
        // ignores events while no category is pending.
        pendingCategory_ = category;
        pendingIndex_ = index;
        pendingNode_ = grid != nullptr ? grid->getItemNode(index) : nullptr;
        char rewardId[256];
        std::snprintf(rewardId, sizeof rewardId, "%s_%ld", category.c_str(), index);
        RewardManager::getInstance()->setRewardId(rewardId);
        requestRewardedVideo();
        return;
    }
    changeClothes(category, index, true);
}

void DecorateLayer::changeClothes(const std::string& category, long index, bool) {
    if (adapter_) adapter_->setChoose(index);
    CMAudioUtil::getInstance()->playEffect(kPlaceSound);
    playRandomModelSound(kVoiceDelay);
    if (!isCategory(category)) return;
    char picture[512];
    // Index 3 of "pocket" gives "content/tailor/decorate/pocket/3.png"; this is the sticker's own
    // picture, not the one in the icon folder.
    std::snprintf(picture, sizeof picture, "%s/%s/%ld.png", getDressRootPath().c_str(), category.c_str(), index);
    NailDecoSprite* sticker = NailDecoSprite::create(picture);
    if (sticker == nullptr) return; // the texture cache has named the picture
    // Limits and rectangle are set before touches are enabled, so the sticker cannot be handled
    // with its defaults.
    sticker->setMaxScale(2.0f);
    sticker->setactiveRect(stickerRect_);
    sticker->setMinScale(0.25f);
    sticker->setTouchEnable(true);
    // The holder has the sticker as its child, and taking a dropped one off is left to this
    // callback.
    sticker->setDropOutCallback([](engine::Ref* dropped) {
        if (auto* node = dynamic_cast<engine::Node*>(dropped)) node->removeFromParent();
    });
    sticker->setPosition(middleOf(holder_) + engine::Vec2(0.0f, kStickerRise));
    // As a child of the holder the sticker follows its scale and is drawn by renderTailorProduct.
    // The mask saved during init does not contain it.
    holder_->addChild(sticker, kStickerZ);
    playParticleSystem(holder_->convertToWorldSpace(sticker->getPosition()));
}

void DecorateLayer::playParticleSystem(const engine::Vec2& worldPoint) {
    engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create(kPlaceParticle);
    if (sparkle == nullptr) return; // the particle reader has named the file
    sparkle->setAutoRemoveOnFinish(true);
    // The sparkle lives in the content layer, not in the holder, so the world point is converted
    // for it and the finished garment's picture does not take it in.
    sparkle->setPosition(getContentLayer()->convertToNodeSpace(worldPoint));
    addToContentLayer(sparkle, kParticleZ);
}

// ---- the rewarded unlock ----

void DecorateLayer::adsCallback(engine::EventCustom* event) {
    const auto* info = event != nullptr ? static_cast<const RewardAdsInfo*>(event->getUserData()) : nullptr;
    // Only the outcome of this step's own request counts, and only once.
    if (info == nullptr || pendingCategory_.empty()) return;
    switch (info->code) {
        case SceneController::REWARDED:
        case SceneController::CHECK_EXPIRED:
            // A set flag means no reward in this switch: the failure message shows and nothing is
            // unlocked.
            if (info->flag) {
                popAlert(kVideoFailed);
                break;
            }
            Analytics::getInstance()->sendEvent("RewaredAds", "Play Successful.");
            if (afterRewardAds()) {
                CMAudioUtil::getInstance()->playEffect(kGotSound);
                popAlert(kRewardGot);
            } else {
                popAlert(kVideoFailed);
            }
            break;
        case SceneController::SHOW_FAILED:
            // When the video could not be shown, an interstitial counts in its place and
            // afterCross goes on to the unlock.
            if (showInterstitial()) afterCross();
            break;
        default:
            break;
    }
    ENGINE_LOG_INFO(kTag, "reward outcome %d: %s%ld %s", static_cast<int>(info->code), pendingCategory_.c_str(),
                    pendingIndex_,
                    RewardManager::getInstance()->isRewarded(pendingCategory_, pendingIndex_) ? "unlocked" : "locked");
    // Whatever the code, the request ends here, so a second event for it falls out at the top. The
    // log line has to come first, as it reads the pending fields.
    clearPendingReward();
}

bool DecorateLayer::afterRewardAds() {
    char rewardId[256];
    std::snprintf(rewardId, sizeof rewardId, "%s%ld", pendingCategory_.c_str(), pendingIndex_);
    RewardManager::getInstance()->rewardById(rewardId);
    if (grid_ != nullptr) grid_->refresh();
    // The result is read back from RewardManager rather than assumed, and it decides between the
    // success and failure answers of the callers.
    const bool unlocked = RewardManager::getInstance()->isRewarded(pendingCategory_, pendingIndex_);
    if (unlocked && pendingNode_) {
        if (engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create(kUnlockParticle)) {
            // Bounds the effect to 1.5 seconds; once its particles have gone it removes itself
            // from the item.
            sparkle->setDuration(kUnlockSeconds);
            sparkle->setAutoRemoveOnFinish(true);
            sparkle->setPosition(middleOf(pendingNode_.get()));
            pendingNode_->addChild(sparkle, kUnlockParticleZ);
        }
    }
    return unlocked;
}

void DecorateLayer::afterCross() {
    if (afterRewardAds()) {
        CMAudioUtil::getInstance()->playEffect(kGotSound);
    } else {
        popAlert(kVideoFailed);
    }
}

void DecorateLayer::clearPendingReward() {
    pendingCategory_.clear();
    pendingIndex_ = 0;
    pendingNode_ = nullptr;
}

// ---- the OK button ----

void DecorateLayer::onTranslateFinish() {
    if (ok_ != nullptr) return;
    ok_ = engine::ui::Button::create(kOkPicture);
    if (ok_ == nullptr) return; // the texture cache has named the picture
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size button = ok_->getContentSize();
    // For a view 1136 wide and a button of 100 by 80, x is 1136 - 50 - 24 = 1062. With the detail
    // panel's middle at 300 and its height 400, y is 300 + 200 + 80 - 10 = 570, so the button's
    // lower edge at 530 clears the panel's top at 500.
    ok_->setPosition(engine::Vec2(visible.width - button.width / 2 - 24.0f,
                                  detailPanel_->getPositionY() + detailPanel_->getContentSize().height / 2 +
                                      button.height - 10.0f));
    addToUILayer(ok_, 0);
    ok_->addTouchEventListener([this](engine::Ref* sender, TouchType type) { uiClick(sender, type); });
    ok_->setName(kOkName);
    // Both categories may already have been opened while the layer slid in.
    ok_->setVisible(isAllTypeSelected());
}

// ---- the platform ----

bool DecorateLayer::isNetworkAvailable() {
    return VMQInternalLibManager::getInstance()->checkNetworkAvailable();
}

void DecorateLayer::popAlert(const std::string& message) {
    VMQInternalLibManager::getInstance()->popAlertDialog(message.c_str());
}

void DecorateLayer::requestRewardedVideo() {
    // Gives no result here: the outcome comes back as kRewardCallbackEvent and is handled in
    // adsCallback.
    AdloadingLayerPage::getInstance()->showReward();
}

bool DecorateLayer::showInterstitial() {
    return AdsManager::getInstance()->showAds(ADS_TYPE_INTERSTITIAL);
}

int DecorateLayer::countIcons(const std::string& folder) {
    return FileUtility::getImgFileCount(folder);
}
