/*
 * Runs the common part of a design table, configured by a Table: background, sounds, bars, hints
 * and the way forward. initTable() has to succeed first, since it loads the layout that panel()
 * searches and creates the unlock flow; initBars() then adds the two bars. A category pick goes
 * through onIconPageBar(), which switches the item strip and records progress towards the next
 * button, and then showItemTable(). currentCategory_ ties this together: 0 means that a touch has
 * closed the strip.
 */
#include "scene/design/DesignTableLayer.h"

#include "component/helper/GameData.h"
#include "component/helper/UtilSet.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "framework/PopDialog.h"
#include "framework/UIButtonLayer.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/system/VMQInternalLibManager.h"
#include "scene/design/RewardUnlockFlow.h"
#include "widgets/IconPageBar.h"
#include "widgets/ItemBarH.h"

namespace {

constexpr const char* kTag = "DesignTable";
constexpr int kButtonsZ = 100;
constexpr int kBarZ = 10;
constexpr int kStripZ = 22;
constexpr float kBarHeight = 150.0f;
constexpr float kStripHeight = 281.0f;
const engine::Size kIconSize(110.0f, 110.0f);
const engine::Vec2 kZoomPoint(320.0f, 580.0f);
constexpr const char* kLeaveTitle = "title1";
constexpr const char* kLeaveLayout = "popup.csb";
constexpr const char* kRateTitle = "rate";
constexpr const char* kRateLayout = "popup_rate.csb";

} // namespace

// The list is built once, at the first call. Three sounds appear twice, so an even pick from the
// 13 entries gives each of those a chance of 2 in 13.
const std::vector<std::string>& DesignTableLayer::praiseList() {
    static const std::vector<std::string> list = {
        "sound/goods/makeup_blusher1.mp3",   "sound/goods/makeup_blusher2.mp3",   "sound/goods/makeup_brow1.mp3",
        "sound/goods/makeup_blusher2.mp3",   "sound/goods/makeup_blusher1.mp3",   "sound/hairstyle/classic.mp3",
        "sound/hairstyle/so impressive.mp3", "sound/hairstyle/fabulousstyle.mp3", "sound/hairstyle/followfashion.mp3",
        "sound/hairstyle/goodtest.mp3",      "sound/hairstyle/gorgeous.mp3",      "sound/hairstyle/nice.mp3",
        "sound/hairstyle/so impressive.mp3",
    };
    return list;
}

// Starting at firstCategory makes a pick of that category count as no change until a touch has
// reset currentCategory_ to 0.
DesignTableLayer::DesignTableLayer(const Table& table) : table_(table), currentCategory_(table.firstCategory) {}

DesignTableLayer::~DesignTableLayer() {
    // The flow's callback reaches back into this layer, so the flow is destroyed first, while the
    // layer's members still exist.
    unlock_.reset();
    for (const std::string& file : loadedArmatures_) engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(file);
}

bool DesignTableLayer::initTable() {
    if (!StudioLayer::initWithCSBFile(kLayoutFile)) return false;
    setBackground(table_.background);
    GameData::getInstance()->setBagToolName(table_.toolName);

    buttons_ = UIButtonLayer::create(UIButtonLayer::kLayoutFile, false);
    if (buttons_ != nullptr) {
        // Added to the UI sublayer before the search; a layout without btn_next leaves nextButton_
        // null, which later code tests for.
        addToUILayer(buttons_, kButtonsZ, 0);
        nextButton_ = findViewByName<engine::ui::Button>(buttons_->getRootNode(), "btn_next");
    }
    if (nextButton_ != nullptr) {
        // The pack's corner layout shows the button; here it waits for the categories to be opened.
        nextButton_->setVisible(false);
        const auto next = table_.next;
        // The member pointer is captured by value, so the handler needs neither this layer nor its
        // table. Other touch phases arrive here too; only a completed tap changes the scene.
        nextButton_->addTouchEventListener([next](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED) (SingleTon<SceneEnterController>::getInstance()->*next)();
        });
    } else {
        ENGINE_LOG_WARN(kTag, "%s has no button btn_next; the table cannot be left forward", UIButtonLayer::kLayoutFile);
    }

    unlock_ = std::make_unique<RewardUnlockFlow>(
        this, [this](const std::string& key, int index) { refreshAfterUnlock(key, index); });

    zoomHint_ = addHint(kZoomFile, kZoomName, "");
    if (zoomHint_ != nullptr) zoomHint_->setPosition(CMVisibleRect::getPosition(kZoomPoint.x, kZoomPoint.y));
    return true;
}

// The sublayer fallback lets initBars() attach its bars without a null test, even when the layout
// lacks the panel.
engine::Node* DesignTableLayer::panel(const std::string& name) {
    engine::Node* root = getRootNode();
    engine::Node* found = root != nullptr ? root->findNodeByName(name) : nullptr;
    if (found != nullptr) return found;
    ENGINE_LOG_WARN(kTag, "%s has no panel \"%s\"; its bar goes on the UI sublayer", kLayoutFile, name.c_str());
    return uiLayer_;
}

void DesignTableLayer::initBars() {
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    categoryBar_ = IconPageBar::create();
    categoryBar_->setFuncName(table_.funcName);
    categoryBar_->setContentSize(engine::Size(width, kBarHeight));
    categoryBar_->setIconSize(kIconSize);
    categoryBar_->setIsRunAnimation(true);
    categoryBar_->setPagCount(1);
    categoryBar_->setPosition(0.0f, 0.0f);
    // The order matters: onIconPageBar() switches the strip to the new category before
    // showItemTable() slides it in. A repeated pick stops early in the first call, but the second
    // still runs.
    categoryBar_->toolCallback = [this](int category) {
        onIconPageBar(category);
        showItemTable();
    };
    // itemBar_ is still null at this point, which is one reason why onIconPageBar() tests it.
    categoryBar_->displayUI();
    panel("box1")->addChild(categoryBar_, kBarZ);

    itemBar_ = ItemBarH::create();
    itemBar_->setIsVerticalBar(false);
    itemBar_->setFuncName(table_.funcName);
    itemBar_->setContentSize(engine::Size(width, kStripHeight));
    itemBar_->setIconSize(kIconSize);
    itemBar_->setIsRunAnimation(true);
    itemBar_->itemCallback = [this](int index, bool locked) { onItemBar(index, locked); };
    itemBar_->displayUI();
    panel("box2")->addChild(itemBar_, kStripZ);
}

// Closes the item strip at the start of a touch anywhere, without swallowing the touch, so what
// lies beneath still receives it.
void DesignTableLayer::listenForStripClose() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        if (currentCategory_ != 0) {
            playLayoutAnimation("box2_out", false);
            // Resetting to 0 lets the same category be picked again as a change, and keeps further
            // touches from replaying the closing animation.
            currentCategory_ = 0;
        }
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

engine::Armature* DesignTableLayer::addHint(const std::string& file, const std::string& name,
                                           const std::string& movement) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    // Recorded before the armature is created, so the destructor also unloads a file whose
    // armature could not be made.
    loadedArmatures_.push_back(file);
    engine::Armature* hint = engine::Armature::create(name);
    if (hint == nullptr) return nullptr; // the armature reader has named the file
    addChild(hint, kHintZ);
    playHintMovement(hint, movement);
    // A hint starts hidden and waits for flashHint(), which accepts the null that a failed
    // addHint() returns.
    hint->setVisible(false);
    return hint;
}

void DesignTableLayer::playHintMovement(engine::Armature* hint, const std::string& movement) {
    // An empty name selects the first movement by index instead of by name.
    if (movement.empty()) {
        hint->getAnimation()->playWithIndex(0);
    } else {
        hint->getAnimation()->play(movement);
    }
}

// Shows a hint at a point for the given seconds, then hides it. The sequence runs on this layer,
// not on the hint, and its steps hold the hint as a raw pointer, so the hint has to stay a child
// while a flash is pending.
void DesignTableLayer::flashHint(engine::Armature* hint, const engine::Vec2& at, float seconds,
                                 const std::string& movement) {
    if (hint == nullptr) return;
    runAction(engine::Sequence::create(engine::CallFunc::create([hint, at, movement] {
                                           hint->setVisible(true);
                                           hint->setPosition(at);
                                           hint->getAnimation()->stop();
                                           playHintMovement(hint, movement);
                                       }),
                                       engine::DelayTime::create(seconds),
                                       engine::CallFunc::create([hint] { hint->setVisible(false); })));
}

// With onlyWhenIdle the request is dropped, not queued, if the timeline is still playing; without
// it, the new animation starts regardless.
void DesignTableLayer::playLayoutAnimation(const char* name, bool onlyWhenIdle) {
    engine::ActionTimeline* timeline = getActionTimeLine();
    if (timeline == nullptr || (onlyWhenIdle && timeline->isPlaying())) return;
    timeline->play(name, false);
}

void DesignTableLayer::showTable() {
    playLayoutAnimation("box1_in", false);
    if (categoryBar_ != nullptr) categoryBar_->viewEnter();
}

void DesignTableLayer::showItemTable() { playLayoutAnimation("box2_in", true); }

// Leaves currentCategory_ unchanged, unlike the touch listener. Picking the same category
// afterwards slides the strip in again without calling changeItem().
void DesignTableLayer::hideItemTable() { playLayoutAnimation("box2_out", true); }

void DesignTableLayer::gotoNextScene() { UtilSet::getInstance()->unlockScreen(); }

// Only categories 2 and 3 are tracked; for other numbers the answer is false, even after they were
// opened.
bool DesignTableLayer::isCategoryOpened(int category) const {
    return category == 2 ? opened2_ : category == 3 ? opened3_ : false;
}

void DesignTableLayer::closeSettingIfOpen() {
    if (buttons_ != nullptr && buttons_->isSettingOpen()) buttons_->closeSetting();
}

void DesignTableLayer::onIconPageBar(int category) {
    if (category == currentCategory_) return;
    currentCategory_ = category;
    if (itemBar_ != nullptr) itemBar_->changeItem(category);
    closeSettingIfOpen();
    if (category == 2) opened2_ = true;
    if (category == 3) opened3_ = true;
    // Either order works: picking 3 and then 2 shows the button at the second pick. The flags are
    // not cleared here, so going back to another category does not hide it again.
    if (opened2_ && opened3_ && nextButton_ != nullptr) nextButton_->setVisible(true);
    CMAudioUtil::getInstance()->playEffect(kCategorySound);
}

void DesignTableLayer::playEffect(const std::vector<std::string>& list) {
    // Praise asked for while the busy time runs is dropped, so sounds do not pile up. The flag is
    // cleared by an action on this layer after kPraiseSeconds, not by the end of the sound.
    if (praiseBusy_) return;
    praiseBusy_ = true;
    CMAudioUtil::getInstance()->playRandomEffect(list);
    runAction(engine::Sequence::create(engine::DelayTime::create(kPraiseSeconds),
                                       engine::CallFunc::create([this] { praiseBusy_ = false; })));
}

// Needs a successful initTable(), which creates unlock_. The flow answers later through
// refreshAfterUnlock(), which renews the icon for the same kind of key and index.
void DesignTableLayer::requestReward(const std::string& key, int index, engine::Node* icon) {
    unlock_->request(key, index, icon, key);
}

void DesignTableLayer::refreshAfterUnlock(const std::string& key, int index) {
    if (itemBar_ != nullptr) itemBar_->refershItemIcon(key, index);
}

// ---- the stage ----

void DesignTableLayer::onEnter() {
    StudioLayer::onEnter();
    CMAudioUtil::getInstance()->playBackGroundMusic(table_.music);
    // Bound by reference so that clearing it changes the shared flag; with a copy, the corner
    // buttons would play their entrance at each entry.
    bool& first = firstEntryOfRun();
    if (first) {
        first = false;
        if (buttons_ != nullptr) buttons_->playEnterAction();
    }
    AdsManager::getInstance()->showAds(ADS_TYPE_BANNER);
    Analytics::getInstance()->sendScreenEvent(table_.screenName);
}

void DesignTableLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // firstEntry_ belongs to this table, unlike the flag in onEnter(). The voice and
    // onFirstEntryFinished() therefore run once per table object, after the fade has ended.
    if (firstEntry_) {
        firstEntry_ = false;
        CMAudioUtil::getInstance()->playEffect(table_.voice);
        onFirstEntryFinished();
    }
    // Checked at each entry, not just the first. Counts 0, 3 and 6 bring up the popup, while 4 and
    // 5 do not.
    if (GameData::getInstance()->getRateUsTime() % 3 == 0) {
        PopDialog::showInNode(this, kRateTitle, [] { VMQInternalLibManager::getInstance()->rateUs(); }, uiLayer_,
                              nullptr, kRateLayout);
    }
}

// Asks before leaving: the change to the map runs from the popup's callback, and the table stays
// until then. The popup hangs on the running scene rather than on this layer.
bool DesignTableLayer::onBackKeyDown() {
    PopDialog::showInNode(engine::Director::getInstance()->getRunningScene(), kLeaveTitle,
                          [] { SingleTon<SceneEnterController>::getInstance()->enterMapScene(); }, nullptr, nullptr,
                          kLeaveLayout);
    return true;
}
