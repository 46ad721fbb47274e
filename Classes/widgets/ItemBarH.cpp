/*
 * Shows the numbered icons of whichever category GameData holds and keeps track of the one tapped
 * last. displayUI builds the list once; it and changeItem both load through initIconList, which
 * empties the list, makes the cells and ends with the entry glide. A tap goes to onItem, which
 * remembers the button, and refershItemIcon later works on that remembered button. Switching
 * category therefore takes two steps in order: write the new name into GameData, then call
 * changeItem. The glide runs as an action on the strip itself, so stopping the strip's actions
 * also stops the step that gives touches back.
 */
#include "widgets/ItemBarH.h"

#include <cstdio>

#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Place.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "framework/FileUtility.h"
#include "widgets/UnlockDecor.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "ItemBarH";
constexpr const char* kBorderPicture = "content/ui/item_border.png";
constexpr const char* kBadgePicture = "content/lock_reward.png";
constexpr int kListZ = 21;
constexpr int kButtonZ = 3;
constexpr int kBadgeZ = 100;
// Used as the height of the list when the bar is vertical; its width comes from the content size.
constexpr float kVerticalListWidth = 110.0f;
constexpr float kSlideSeconds = 0.3f;

} // namespace

ItemBarH* ItemBarH::create() {
    auto* strip = new ItemBarH();
    if (strip->init()) {
        strip->autorelease();
        return strip;
    }
    delete strip;
    return nullptr;
}

ItemBarH::~ItemBarH() = default;

bool ItemBarH::init() {
    if (!engine::Node::init()) return false;
    itemSet_ = 1;
    isShowIconBg_ = true;
    isRunAnimation_ = true;
    uiDir_ = "common";
    return true;
}

void ItemBarH::onEnter() {
    engine::Node::onEnter();
    // Entering the scene puts the list at its far end, where the entry glide begins. Before
    // displayUI there is no list and nothing happens.
    jumpToListEnd();
}

void ItemBarH::onExit() { engine::Node::onExit(); }

void ItemBarH::jumpToListEnd() {
    if (!list_) return;
    if (isVerticalBar_) {
        list_->jumpToBottom();
    } else {
        list_->jumpToRight();
    }
}

void ItemBarH::displayUI() {
    const engine::Size size = getContentSize();
    // An empty name means no background, and a picture that fails to load is skipped just the
    // same, so the strip works without one.
    if (!bgName_.empty()) {
        background_ = engine::Sprite::create(bgName_);
        if (background_) {
            background_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            background_->setPosition(size.width / 2, 0.0f);
            // The background shares the list's z order, so being added first is what sets it apart
            // from the list.
            addChild(background_.get(), kListZ);
        }
    }
    list_ = engine::ui::ListView::create();
    if (isVerticalBar_) {
        list_->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
        list_->setContentSize(engine::Size(size.width, kVerticalListWidth));
    } else {
        list_->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
        list_->setContentSize(engine::Size(size.width, iconSize_.height));
    }
    list_->setBounceEnabled(true);
    list_->setPosition(0.0f, 0.0f);
    list_->setItemsMargin(10.0f);
    addChild(list_.get(), kListZ);
    list_->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    engine::androidLog(kLogDebug, kTag, "````````````````init  ````");
    initIconList(itemSet_);
}

void ItemBarH::changeItem(int set) {
    // The number is stored even when it is 0 or less, but initIconList then returns at once and
    // the old icons stay.
    itemSet_ = set;
    stopAllActions();
    // A glide stopped half way would leave the list without touches until the next reload.
    if (list_) list_->setTouchEnabled(true);
    initIconList(set);
}

void ItemBarH::initIconList(int set) {
    // The number serves as a switch only; what gets loaded depends on FuncName and the category.
    if (set <= 0 || !list_) return;
    const std::string tool = GameData::getInstance()->getBagToolName();
    char folder[512];
    std::snprintf(folder, sizeof folder, "content/%s/%s/icon", funcName_.c_str(), tool.c_str());
    // Pictures have to be numbered from 1 without gaps, because the count is also the highest
    // number tried. A folder with 1, 2 and 4 counts 3, so cell 3 stays empty and picture 4 is not
    // shown.
    const int count = FileUtility::getImgFileCount(folder);
    engine::androidLog(kLogDebug, kTag, "`````````path = %s", folder);
    engine::androidLog(kLogDebug, kTag, "`````````count = %d", count);

    list_->removeAllItems();
    list_->setScrollBarEnabled(false);
    selectedItem_ = 0;
    // The reference would keep the removed button alive, and refershItemIcon would then act on an
    // icon no longer in the list.
    selectedButton_.reset();

    RewardManager* rewards = RewardManager::getInstance();
    for (int i = 1; i <= count; ++i) {
        engine::ui::Layout* cell = engine::ui::Layout::create();
        cell->setContentSize(iconSize_);
        // Cell and button carry the same tag. onItem depends on this, since it finds the button in
        // a cell by asking for the cell's own tag.
        cell->setTag(i);
        list_->pushBackCustomItem(cell);

        char picture[600];
        std::snprintf(picture, sizeof picture, "%s/%d.png", folder, i);
        engine::ui::Button* button = engine::ui::Button::create(picture, "", "", engine::ui::TextureResType::LOCAL);
        // The cell is already in the list, so a missing picture leaves a blank place and the later
        // icons keep their numbers.
        if (!button) continue;
        button->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onItem(sender, type); });
        button->setPosition(iconSize_.width / 2, iconSize_.height / 2);
        button->setTag(i);
        cell->addChild(button, kButtonZ);

        if (engine::Sprite* border = engine::Sprite::create(kBorderPicture)) {
            const engine::Size buttonSize = button->getContentSize();
            border->setPosition(buttonSize.width / 2, buttonSize.height / 2);
            // The border is made hidden for each icon up front, so selecting later only switches
            // visibility.
            border->setVisible(false);
            button->addChild(border, 0, kBorderTag);
        }
        // Locks go by category, so the same number in two categories is locked apart.
        if (!rewards->isRewarded(tool, i)) {
            unlockdecor::addBadge(button, kBadgePicture, kBadgeZ, unlockdecor::kBarBadgeTag);
        }
    }
    list_->sortAllChildren();
    viewEnter();
}

engine::ui::Widget* ItemBarH::getItemWidget(long index) const {
    if (!list_ || index < 1 || index > static_cast<long>(list_->getItems().size())) return nullptr;
    // There is no spacer in this list, so icon 1 is item 0. With 8 icons, index 8 gives item 7,
    // while 0 and 9 give null.
    return list_->getItem(index - 1);
}

void ItemBarH::viewEnter() {
    if (!list_) return;
    // Touches go off before the scroll so that a finger cannot interrupt it, and the last step
    // turns them on after a delay as long as the glide. That step has to run, or be made up for as
    // changeItem does.
    runAction(engine::Sequence::create(engine::CallFunc::create([this] {
                                           list_->jumpToRight();
                                           list_->setTouchEnabled(false);
                                       }),
                                       engine::CallFunc::create([this] { list_->scrollToLeft(kGlideSeconds, false); }),
                                       engine::DelayTime::create(kGlideSeconds),
                                       engine::CallFunc::create([this] { list_->setTouchEnabled(true); })));
}

void ItemBarH::onItem(engine::Ref* sender, TouchType type) {
    if (type != TouchType::ENDED) return;
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (!button || !list_) return;
    // The borders of all cells are hidden first, which leaves at most one icon marked. A cell
    // without a button is passed over.
    for (engine::ui::Widget* cell : list_->getItems()) {
        if (engine::Node* icon = cell->getChildByTag(cell->getTag())) {
            if (engine::Node* border = icon->getChildByTag(kBorderTag)) border->setVisible(false);
        }
    }
    if (engine::Node* border = button->getChildByTag(kBorderTag)) border->setVisible(true);
    selectedItem_ = button->getTag();
    selectedButton_ = button;
    // The category is read at the time of the tap, so it must still be the one the icons were
    // loaded from; otherwise the lock state belongs to another category's icon of that number.
    const std::string tool = GameData::getInstance()->getBagToolName();
    const bool locked = !RewardManager::getInstance()->isRewarded(tool, selectedItem_);
    if (ItemCallback callback = itemCallback) callback(selectedItem_, locked);
}

void ItemBarH::refershItemIcon(const std::string& imageName, int index) {
    if (!selectedButton_) return;
    RewardManager* rewards = RewardManager::getInstance();
    // The check comes before the reward is recorded below, so an item still locked at this point
    // keeps its badge, although the sparkle plays either way.
    if (rewards->isRewarded(imageName, index)) {
        if (engine::Node* badge = selectedButton_->getChildByTag(unlockdecor::kBarBadgeTag)) badge->removeFromParent();
    }
    char rewardId[512];
    // The id is the name followed directly by the number: "hat" and 3 give "hat3".
    std::snprintf(rewardId, sizeof rewardId, "%s%d", imageName.c_str(), index);
    rewards->rewardById(rewardId);
    unlockdecor::playSparkle(selectedButton_.get());
}

void ItemBarH::viewOut() { runAction(engine::MoveTo::create(kSlideSeconds, outPoint_)); }

void ItemBarH::itemBarShow(bool show) {
    // Stopping the earlier slide keeps two moves with different targets from pulling on the strip
    // together.
    stopAllActions();
    const engine::Vec2 target = show ? inPoint_ : outPoint_;
    runAction(engine::Sequence::create(
        engine::CallFunc::create([this, target] { runAction(engine::MoveTo::create(kSlideSeconds, target)); }),
        engine::DelayTime::create(0.35f), engine::Place::create(target)));
}

void ItemBarH::setShowBtnDown(bool show) {
    if (downButton_) downButton_->setVisible(show);
}

void ItemBarH::onGold() {}

void ItemBarH::updateOptState() {}
