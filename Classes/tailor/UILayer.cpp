/*
 * Lays out a transparent overlay of two full-screen bands, with the fold box, the clipped panel
 * and the right-hand buttons on the dynamic band. That band is the one layoutView slides, so its
 * contents move as a group while the static band stays. Touches on right-hand buttons go through
 * buttonCallBack to the delegate, whereas the fold box is handled here with a sound, a short lock
 * and a spin. The bands must exist before initFoldBox runs, since it adds its nodes to the dynamic
 * one.
 */
#include "tailor/UILayer.h"

#include "component/helper/NodeHelper.h"
#include "engine/action/ActionEase.h"
#include "engine/action/EaseSine.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"

namespace {

// Indexed by UIType, so the order must match the enum. Slot 2 is a filler because the enum skips
// that value; without it UI_MUSIC (3) would read the name of UI_RATE.
const char* const kTypeNames[] = {"uiFold", "uiHome", "", "uiMusic", "uiRate", "uiMore", "uiMap"};

} // namespace

// The range test guards the array index: UI_NONE is 7, one past the last slot.
std::string UILayer::typeName(UIType type) {
    if (type < UI_FOLD || type >= UI_NONE) return "";
    return kTypeNames[type];
}

UILayer* UILayer::create(bool flag) {
    auto* layer = new UILayer();
    if (!layer->init(flag)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool UILayer::init(bool flag) {
    if (!initWithColor(engine::Color4B(255, 0, 0, 0))) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setContentSize(visible);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With the anchor honoured, the position means the centre, so half the visible size makes the
    // layer cover the screen. The bands below do the same, and layoutView counts on it when it
    // aims at the middle.
    setIgnoreAnchorPointForPosition(false);
    setPosition(visible.width * 0.5f, visible.height * 0.5f);

    auto makeBand = [&visible](const engine::Color4B& color) {
        engine::LayerColor* band = engine::LayerColor::create(color, visible.width, visible.height);
        band->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        band->setIgnoreAnchorPointForPosition(false);
        band->setPosition(visible.width * 0.5f, visible.height * 0.5f);
        return band;
    };
    staticLayer_ = makeBand(engine::Color4B(255, 255, 0, 0));
    dynamicLayer_ = makeBand(engine::Color4B(0, 0, 255, 0));
    addChild(staticLayer_);
    addChild(dynamicLayer_);

    initFoldBox();
    // Read when the overlay comes on stage, so init itself moves nothing.
    flag_ = flag;
    return true;
}

void UILayer::initFoldBox() {
    foldBox_ = engine::ui::CheckBox::create(kFoldPicture, kFoldPicture, kUnfoldPicture, "", "");
    foldBox_->setName(typeName(UI_FOLD));
    items_[foldBox_->getName()] = foldBox_;
    const engine::Size box = foldBox_->getContentSize();
    const engine::Size design = CMVisibleRect::getDesignSize();
    CMVisibleRect::setPositionAdapted(foldBox_, box.width / 2 + kMargin, design.height - (box.height / 2 + kMargin),
                                      BORDER_LEFT, BORDER_TOP);
    addChildToDynamic(foldBox_, 100);
    foldBox_->addEventListener(
        [this](engine::Ref* sender, engine::ui::CheckBox::EventType event) { onFoldEvent(sender, event); });
    // Must be saved before layoutPanelItems moves the box away, because the clip is hung from this
    // point.
    foldPoint_ = foldBox_->getPosition();

    const char* panelFile = NodeHelper::getInstance()->isiPhoneSystem() ? kPanelPictureIPhone : kPanelPicture;
    // The same picture is loaded twice, once as the stencil that shapes the clip and once as the
    // content that shows through it. If loading fails, the clip is still created, only without a
    // panel.
    engine::Sprite* stencil = engine::Sprite::create(panelFile);
    panel_ = engine::Sprite::create(panelFile);
    clip_ = engine::ClippingNode::create(stencil);
    clip_->setAlphaThreshold(1.0f);
    if (stencil != nullptr) clip_->setContentSize(stencil->getContentSize());
    clip_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    clip_->setPosition(foldPoint_);
    addChildToDynamic(clip_, 0);
    const engine::Size clipSize = clip_->getContentSize();
    if (stencil != nullptr) stencil->setPosition(clipSize.width * 0.5f, clipSize.height * 0.5f);
    if (panel_ != nullptr) {
        // Folded: the picture waits above the part of the clip that shows.
        panel_->setPosition(clipSize.width * 0.5f, clipSize.height * 0.5f + panel_->getContentSize().height);
        clip_->addChild(panel_);
    }

    layoutPanelItems();
}

void UILayer::layoutPanelItems() {
    // Only the fold box is ever listed, so the pass parks it one width beyond the left edge.
    for (const auto& [name, node] : items_) {
        if (name != typeName(UI_FOLD)) continue;
        node->setPosition(unfoldPoint_);
        node->setVisible(true);
        // For a box 80 wide the shift is 80 + 16 = 96 points to the left of unfoldPoint_.
        node->setPosition(node->getPosition() - engine::Vec2(node->getContentSize().width + kMargin, 0.0f));
    }
}

void UILayer::onEnter() {
    engine::LayerColor::onEnter();
    // Runs on every entry, but the move has an absolute target, so entering again does not lower
    // the panel further.
    if (flag_) layoutView(true);
}

void UILayer::onExit() {
    engine::LayerColor::onExit();
}

void UILayer::addChildToDynamic(engine::Node* node, int z) {
    if (node != nullptr) dynamicLayer_->addChild(node, z);
}

// The slot depends on the buttons added before: with heights of 100, the third one's centre lies
// 50 + 16 + 200 = 266 points below the top. A hidden button still takes its slot. The column keeps
// plain pointers and reads their sizes on the next call, so earlier buttons must stay alive while
// more are added. With UI_NONE the button keeps its own name.
void UILayer::addRightPanelItem(engine::ui::Button* button, UIType type, bool hidden) {
    if (button == nullptr) return;
    if (type != UI_NONE) button->setName(typeName(type));
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType event) { buttonCallBack(sender, event); });
    float above = 0.0f;
    for (engine::Node* item : rightColumn_) above += item->getContentSize().height;
    const engine::Size size = button->getContentSize();
    const engine::Size design = CMVisibleRect::getDesignSize();
    CMVisibleRect::setPositionAdapted(button, design.width - (size.width / 2 + kMargin),
                                      design.height - (size.height / 2 + kMargin + above), BORDER_RIGHT, BORDER_TOP);
    addChildToDynamic(button, 0);
    rightColumn_.push_back(button);
    // For a button 100 wide the centre moves from 66 points inside the right edge to 50 outside
    // it, so its left side just touches the edge.
    if (hidden) button->setPosition(button->getPosition() + engine::Vec2(size.width + kMargin, 0.0f));
}

void UILayer::buttonCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // The delegate's bool result is not used.
    if (delegate_) delegate_(sender, type);
}

void UILayer::musicCallBack(engine::Ref*, engine::ui::CheckBox::EventType) {
    CMAudioUtil::getInstance()->switchAllAudio();
    CMAudioUtil::getInstance()->playEffect(kMusicSound);
}

// Only builds the action; the caller has to run it. A spawn lasts as long as its longest part, so
// the fling takes 0.3 s and the settling 0.2 s, 0.5 s in all. The settling uses absolute values,
// so the button ends upright at scale 1 whatever it started from.
engine::ActionInterval* UILayer::getAction(const engine::Vec2& target, bool clockwise) {
    auto* fling = engine::Spawn::create(engine::MoveTo::create(0.15f, target),
                                        engine::RotateBy::create(0.3f, clockwise ? 360.0f : -360.0f),
                                        engine::ScaleTo::create(0.25f, 1.1f));
    auto* settle = engine::Spawn::create(engine::RotateTo::create(0.2f, 0.0f), engine::ScaleTo::create(0.1f, 1.0f));
    return engine::Sequence::create(engine::EaseSineOut::create(fling), settle);
}

void UILayer::layoutView(bool lowered) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Vec2 target(visible.width * 0.5f, visible.height * 0.5f);
    // On a screen 640 high the centre goes to y = 220 instead of 320.
    if (lowered) target.y -= 100.0f;
    dynamicLayer_->runAction(engine::MoveTo::create(kLayoutSeconds, target));
}

void UILayer::exitButton(const std::function<void()>&) {}

void UILayer::onFoldEvent(engine::Ref*, engine::ui::CheckBox::EventType event) {
    CMAudioUtil::getInstance()->playEffect(kFoldSound);
    // The lock of 0.6 s outlasts the spin of 0.2 + 0.05 s, so another tap cannot start a second
    // spin over the first.
    foldBox_->setEnabled(false);
    engine::ui::CheckBox* box = foldBox_;
    NodeHelper::getInstance()->delayInvoked(kFoldLockSeconds, [box] { box->setEnabled(true); }, box);
    const bool selected = event == engine::ui::CheckBox::EventType::SELECTED;
    foldBox_->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.1f), engine::RotateBy::create(0.2f, selected ? 360.0f : -360.0f)),
        engine::Spawn::create(engine::ScaleTo::create(0.05f, 1.0f), engine::RotateTo::create(0.05f, 0.0f))));
    // Called straight after the spin is started, not when it ends.
    if (selected) {
        unFoldButton();
    } else {
        foldButton();
    }
}
