/*
 * Fills a horizontal list with numbered picture buttons for one FuncName and turns a released tap
 * into a category write plus a callback. displayUI creates the list and hands over to
 * initIconList, which asks RewardManager which numbers are still locked and badges those. A tap
 * goes through onIcon, which asks RewardManager afresh, so the reported lock state does not depend
 * on the badge on screen. refreshByIndex takes a badge off later without rebuilding the list.
 * FuncName and the sizes are read while the list is built, so setting them afterwards does not
 * change the cells already made.
 */
#include "widgets/IconBarLayer.h"

#include <cstdio>

#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "framework/CMVisibleRect.h"
#include "widgets/UnlockDecor.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "IconBarLayer";
constexpr const char* kShadowPicture = "bag2/bag_ying.png";
constexpr const char* kBadgePicture = "content/lock_reward_hd.png";
constexpr const char* kGuardKey = "key_btn_schedule_after_0.3s";
constexpr int kListZ = 21;
// The button and the shadow are siblings in one cell, so 10 against 5 keeps the shadow beneath the
// picture. The list's order counts among the layer's children instead.
constexpr int kButtonZ = 10;
constexpr int kShadowZ = 5;
constexpr int kBadgeZ = 100;
constexpr float kEnterSeconds = 3.0f;

} // namespace

IconBarLayer* IconBarLayer::create() {
    auto* strip = new IconBarLayer();
    if (strip->init()) {
        strip->autorelease();
        return strip;
    }
    // The object has not been autoreleased when init fails, so it has to be deleted here.
    delete strip;
    return nullptr;
}

IconBarLayer::~IconBarLayer() = default;

bool IconBarLayer::init() {
    if (!engine::Layer::init()) return false;
    tapGuard_ = false;
    isShowIconBg_ = true;
    isRunAnimation_ = false;
    uiDir_ = "common";
    return true;
}

void IconBarLayer::onEnter() { engine::Layer::onEnter(); }

void IconBarLayer::onExit() { engine::Layer::onExit(); }

void IconBarLayer::displayUI() {
    const engine::Size size = getContentSize();
    outPoint_ = CMVisibleRect::getPosition(size.height + 40.0f, 0.0f, BORDER_NONE, BORDER_NONE);
    inPoint_ = CMVisibleRect::getPosition(0.0f, 0.0f, BORDER_NONE, BORDER_NONE);

    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 visibleCentre = director->getVisibleOrigin() +
                                       engine::Vec2(director->getVisibleSize().width, director->getVisibleSize().height) * 0.5f;
    list_ = engine::ui::ListView::create();
    list_->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    list_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    list_->setBounceEnabled(true);
    list_->setPosition(visibleCentre + engine::Vec2(0.0f, -35.0f));
    list_->setContentSize(engine::Size(size.width, iconSize_.height));
    list_->setScrollBarEnabled(false);
    // The gap counts towards the scrolling width: with cells 150 wide, the 30 wide spacer, six
    // cells and six gaps make 30 + 900 + 150 = 1080, so a layer 640 wide has 440 to scroll.
    list_->setItemsMargin(25.0f);
    addChild(list_.get(), kListZ);
    initIconList();
}

void IconBarLayer::initIconList() {
    engine::ui::Layout* spacer = engine::ui::Layout::create();
    spacer->setContentSize(engine::Size(30.0f, 10.0f));
    // The spacer is item 0 of the list, which puts shape i at item i. getShapeButton relies on
    // this and would return the neighbouring shape if the spacer were dropped.
    list_->pushBackCustomItem(spacer);

    for (int i = 1; i <= kShapeCount; ++i) {
        engine::ui::Layout* cell = engine::ui::Layout::create();
        cell->setContentSize(iconSize_);
        cell->setTag(kTagBase + i);
        list_->pushBackCustomItem(cell);

        char picture[256];
        std::snprintf(picture, sizeof picture, "%s/%d.png", funcName_.c_str(), i);
        engine::ui::Button* button = engine::ui::Button::create(picture, "", "", engine::ui::TextureResType::LOCAL);
        // A picture that gives no button leaves an empty cell behind, so the shapes after it keep
        // their item numbers.
        if (!button) continue;
        button->setName(funcName_);
        button->setTag(kTagBase + i);
        button->addTouchEventListener([this](engine::Ref* sender, TouchType type) { onIcon(sender, type); });
        // The third shape's picture stands taller than the others.
        const float drop = i == 3 ? 10.0f : 0.0f;
        button->setPosition(iconSize_.width / 2, iconSize_.height / 2 - drop);
        cell->addChild(button, kButtonZ);

        if (engine::Sprite* shadow = engine::Sprite::create(kShadowPicture)) {
            shadow->setPosition(button->getContentSize().width / 2, 20.0f);
            cell->addChild(shadow, kShadowZ);
        }
        // Locks are looked up by FuncName and shape number, the same pair onIcon uses when it
        // reports a tap.
        if (!RewardManager::getInstance()->isRewarded(funcName_, i)) {
            unlockdecor::addBadge(button, kBadgePicture, kBadgeZ, unlockdecor::kBarBadgeTag);
        }
    }
}

// The range check keeps index 0, the spacer, from being taken for a shape. No subtraction is
// needed, so shape 3 is item 3.
engine::ui::Widget* IconBarLayer::getShapeButton(int index) const {
    if (!list_ || index < 1 || index > kShapeCount) return nullptr;
    engine::ui::Widget* cell = list_->getItem(index);
    if (!cell) return nullptr;
    // The button is found by the name it was given when the list was built. If FuncName is changed
    // after displayUI, the lookup misses and the result is null.
    return dynamic_cast<engine::ui::Widget*>(cell->getChildByName(funcName_));
}

void IconBarLayer::onIcon(engine::Ref* sender, TouchType type) {
    if (type != TouchType::ENDED) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // The category is written before the callback runs, so the owner can already read it from
    // GameData there.
    GameData::getInstance()->setBagToolName(funcName_);
    engine::androidLog(kLogDebug, kTag, "```````````````%d", tag);
    // Tags start above 300, so tag 303 asks about shape 3.
    const bool locked = !RewardManager::getInstance()->isRewarded(funcName_, tag - kTagBase);
    // The callback is called through a local copy, which stays valid even if the owner replaces or
    // clears iconCallback from inside it.
    if (IconCallback callback = iconCallback) callback(tag, locked);
}

void IconBarLayer::viewEnter() {
    if (!list_) return;
    list_->jumpToRight();
    // The jump to the right happens at once, while the scroll starts when the sequence runs its
    // first step.
    runAction(engine::Sequence::create(
        engine::CallFunc::create([this] { list_->scrollToLeft(kEnterSeconds, true); }),
        engine::DelayTime::create(kEnterSeconds)));
}

void IconBarLayer::refreshByIndex(int index) {
    engine::ui::Widget* button = getShapeButton(index);
    if (!button) return;
    engine::Node* badge = button->getChildByTag(unlockdecor::kBarBadgeTag);
    // A shape without a badge ends here, so a second call for the same shape plays no second
    // sparkle.
    if (!badge) return;
    badge->removeFromParent();
    unlockdecor::playSparkle(button);
}

void IconBarLayer::viewOut() { runAction(engine::MoveTo::create(0.3f, outPoint_)); }

void IconBarLayer::scrollAnimation() {
    if (!list_) return;
    list_->jumpToRight();
    list_->scrollToLeft(0.5f, true);
    // The delay equals the scroll time, so the closing jump comes when the glide is due to end and
    // leaves the list exactly at its left end.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                       engine::CallFunc::create([this] { list_->jumpToLeft(); })));
}

void IconBarLayer::setShowBtnDown(bool show) {
    if (downButton_) downButton_->setVisible(show);
}

void IconBarLayer::onBarDown(engine::Ref* sender, TouchType type) {
    // The phase test comes first, so a press or a move does not start the guard. Further releases
    // are dropped until the timer clears it after 0.3 s.
    if (type != TouchType::ENDED || tapGuard_) return;
    tapGuard_ = true;
    scheduleOnce([this](float) { tapGuard_ = false; }, 0.3f, kGuardKey);
    auto* node = dynamic_cast<engine::Node*>(sender);
    showBtnDown(node && node->getPositionY() <= 100.0f);
}

void IconBarLayer::showBtnDown(bool) {}

void IconBarLayer::addIcon(const IconName&) {}

void IconBarLayer::changeIconTexture(int) {}

void IconBarLayer::onGold() {}
