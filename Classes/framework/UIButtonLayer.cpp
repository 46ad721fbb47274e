/*
 * Drives the standard buttons of a screen from a layout file: home, map, rate and more games, plus
 * a folding settings panel and a sound switch. Events arrive through StudioLayer's onClick and
 * onCBClick, which call onButtonClick and onCheckBoxClick here; those pick an action by the
 * widget's name. Button releases then go on to delegate_, and opening the panel is told through
 * settingOpened_. The "in" and "out" animations unfold and fold the panel, and settingOpen_
 * records the state set by taps and closeSetting.
 */
#include "framework/UIButtonLayer.h"

#include "engine/action/Repeat.h"
#include "engine/action/RotateTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "framework/CMAudioUtil.h"
#include "framework/PopDialog.h"
#include "platform/moregame/VMQMoreGameButton.h"
#include "platform/moregame/VMQMoreGameManager.h"
#include "platform/system/VMQInternalLibManager.h"
#include "scene/SceneEnterController.h"

namespace {

constexpr const char* kTag = "UIButtonLayer";
constexpr const char* kHome = "btn_home";
constexpr const char* kMap = "btn_map";
constexpr const char* kNext = "btn_next";
constexpr const char* kRate = "btn_rate";
constexpr const char* kMore = "btn_more";
constexpr const char* kReward = "btn_reward";
constexpr const char* kUnfold = "btn_unfold";
constexpr const char* kMusic = "btn_music";
constexpr const char* kUnfoldAnimation = "in";
constexpr const char* kFoldAnimation = "out";
constexpr const char* kFoldBackKey = "ui_button_fold_back";
constexpr const char* kMoreGameSound = "sound/ui/button_common.mp3";

// A null sender or one that is not a node gives an empty name, which matches none of the branches.
std::string nameOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node != nullptr ? node->getName() : std::string();
}

} // namespace

UIButtonLayer* UIButtonLayer::create(const std::string& layoutFile, bool flag) {
    auto* layer = new UIButtonLayer();
    if (layer->init(layoutFile, flag)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool UIButtonLayer::init(const std::string& layoutFile, bool /*flag*/) {
    // StudioLayer accepts a file that cannot be loaded and stays empty; here a missing root is a
    // failure, so create returns null.
    if (!initWithCSBFile(layoutFile) || getRootNode() == nullptr) return false;
    if (auto* more = findViewByName<engine::ui::Button>(getRootNode(), kMore)) placeMoreGameButton(more);
    // The box keeps the default wiring instead of setMusicClick, so taps on it end in
    // onCheckBoxClick.
    if (auto* music = findViewByName<engine::ui::CheckBox>(getRootNode(), kMusic)) {
        // The switch shows "off" when either the master or the voice switch is off; a tap toggles the master.
        const bool soundOn = CMAudioUtil::getInstance()->getAudioState();
        music->setSelected(!soundOn);
        ENGINE_LOG_INFO(kTag, "sound switch shows %s", soundOn ? "on" : "off");
    }
    return true;
}

void UIButtonLayer::placeMoreGameButton(engine::ui::Button* holder) {
    VMQMoreGameButton* more = VMQMoreGameButton::create(true);
    if (more == nullptr) return;
    more->setClickCall([](VMQMoreGameButton*) {
        VMQMoreGameManager::getInstance()->show(MORE_GAME_ANIMATION_SLIDE, nullptr);
        CMAudioUtil::getInstance()->playEffect(kMoreGameSound);
    });
    const engine::Size& size = holder->getContentSize();
    // Measured from the holder's lower left corner: a 100 by 80 holder puts it at (50, 38), two
    // units below the centre.
    more->setPosition(size.width * 0.5f, size.height * 0.5f - 2.0f);
    holder->addChild(more);
}

void UIButtonLayer::onEnter() {
    StudioLayer::onEnter();
}

void UIButtonLayer::onExit() {
    StudioLayer::onExit();
}

bool UIButtonLayer::onBackKeyDown() {
    return false;
}

void UIButtonLayer::setButtonVisible(const char* name, bool visible) {
    if (auto* button = findViewByName<engine::ui::Button>(getRootNode(), name)) button->setVisible(visible);
}

void UIButtonLayer::setMapBtnVisable(bool visible) {
    setButtonVisible(kMap, visible);
}

void UIButtonLayer::setNextBtnVisable(bool visible) {
    setButtonVisible(kNext, visible);
}

void UIButtonLayer::playUIAction(const std::string& animationName, bool loop) {
    if (engine::ActionTimeline* timeline = getActionTimeLine()) timeline->play(animationName, loop);
}

void UIButtonLayer::playEnterAction() {
    // Only the animations run here; settingOpen_ and the unfold check box keep their values.
    playUIAction(kUnfoldAnimation, false);
    scheduleOnce([this](float) { playUIAction(kFoldAnimation, false); }, kFoldBackDelay, kFoldBackKey);
}

void UIButtonLayer::playRewardBtnAnimate() {
    engine::Node* reward = getRootNode() != nullptr ? getRootNode()->findNodeByName(kReward) : nullptr;
    if (reward == nullptr) return;
    // One wiggle takes 0.3 + 0.5 + 0.2 = 1 second and ends at the absolute angle 0, so the second
    // round starts level and both take 2 seconds.
    auto* wiggle = engine::Sequence::create(engine::RotateTo::create(0.3f, 10.0f),
                                            engine::RotateTo::create(0.5f, -10.0f),
                                            engine::RotateTo::create(0.2f, 0.0f));
    reward->runAction(engine::Repeat::create(wiggle, 2));
}

void UIButtonLayer::closeSetting() {
    // The box is cleared too, or the next tap on it would count as folding a panel that is already
    // folded.
    if (auto* unfold = findViewByName<engine::ui::CheckBox>(getRootNode(), kUnfold))
        unfold->setSelected(false);
    playUIAction(kFoldAnimation, false);
    settingOpen_ = false;
}

void UIButtonLayer::onButtonClick(engine::Ref* sender, TouchType type) {
    if (type != TouchType::ENDED) return;
    // The buttons that play the click here carry no "_Audio" child in the layout, so it sounds once.
    const std::string name = nameOf(sender);
    SceneEnterController* enter = SingleTon<SceneEnterController>::getInstance();
    if (name == kHome) {
        CMAudioUtil::getInstance()->playEffect(kClickSound);
        enter->dialogEnterHomeScene(dynamic_cast<engine::Node*>(sender));
    } else if (name == kMore) {
        CMAudioUtil::getInstance()->playEffect(kClickSound);
    } else if (name == kRate) {
        CMAudioUtil::getInstance()->playEffect(kClickSound);
        // PopDialog has no pictures for this title, so the art of kRateLayout stays. With no
        // decline callback, saying no just closes the popup. If another popup is open the request
        // is dropped, though the click has sounded.
        PopDialog::showInNode(
            engine::Director::getInstance()->getRunningScene(), "rate",
            [] { VMQInternalLibManager::getInstance()->rateUs(); }, getUILayer(), nullptr, kRateLayout);
    } else if (name == kMap) {
        CMAudioUtil::getInstance()->playEffect(kClickSound);
        enter->dialogEnterMapScene(nullptr);
    }
    // Runs for every released button after its own action, including names with no branch above,
    // such as btn_next. On the default route onClick still holds references to the layer and the
    // sender, so either may leave the stage in the callback.
    if (delegate_) delegate_(sender, TouchType::ENDED);
}

void UIButtonLayer::onCheckBoxClick(engine::Ref* sender, CheckBoxEvent event) {
    // Before the switch: turning sound off still clicks, turning it on is silent.
    CMAudioUtil::getInstance()->playEffect(kClickSound);
    const std::string name = nameOf(sender);
    if (name == kUnfold) {
        if (event == CheckBoxEvent::SELECTED) {
            playUIAction(kUnfoldAnimation, false);
            // The callback runs while settingOpen_ still has its old value.
            if (settingOpened_) settingOpened_();
            settingOpen_ = true;
        } else {
            playUIAction(kFoldAnimation, false);
            settingOpen_ = false;
        }
    } else if (name == kMusic) {
        CMAudioUtil::getInstance()->switchAllAudio();
        ENGINE_LOG_INFO(kTag, "all sound switched %s",
                        CMAudioUtil::getInstance()->isAllAudioOn() ? "on" : "off");
    }
}
