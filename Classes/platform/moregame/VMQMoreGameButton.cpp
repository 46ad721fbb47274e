/*
 * Takes a promotion button from creation to click in deferred steps. Creation makes it the
 * manager's delegate and asks for a refresh, the next frame reads the picture paths, and a pass
 * that finds them goes on to the entrance animation. A download notice enters the same chain
 * again, so initButton has to stand repeated runs; the shown flags and the kept icon sprite see to
 * that. The full form also swaps its icon on a timer. Touches tint the button, and a release
 * inside its box runs the click callback.
 */
#include "platform/moregame/VMQMoreGameButton.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBack.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/TargetedAction.h"
#include "engine/core/Assert.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/draw/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "framework/CMVisibleRect.h"
#include "platform/moregame/VMQMoreGameManager.h"
#include "platform/system/VMQInternalLibManager.h"

namespace {

constexpr int kLogError = 6;
constexpr const char* kTag = "VMQMoreGameButton";
constexpr const char* kChangeIconKey = "VMQMoreGameButton_changeIcon";

const engine::Size kDefaultSmallButtonSize(90.0f, 96.0f);
const engine::Size kDefaultButtonSize(103.0f, 142.0f);
const engine::Size kDefaultIconSize(160.0f, 160.0f);

constexpr float kSmallTurn = 0.3f;
constexpr float kSmallGrow = 0.3f;
constexpr float kIconPop = 0.2f;
constexpr int kCornerZ = 9999;
// Vertical margins in density-independent points, which getMarginSize converts to design units.
// kMarginWidth is different: it is used as design units directly.
constexpr float kMarginDp = 10.0f;
constexpr float kBannerMarginPhone = 60.0f;
constexpr float kBannerMarginTablet = 100.0f;
constexpr float kLandscapeExtra = 32.0f;
constexpr float kMarginWidth = 18.0f;

// Both sides must be exactly zero. A size such as 90 x 0 counts as given and is stored as it is.
bool isZero(const engine::Size& size) {
    return size.width == 0.0f && size.height == 0.0f;
}

} // namespace

// Shared by the full buttons, so two of them alive at once step through one list together, and a
// new button goes on where the last one stopped.
unsigned int VMQMoreGameButton::iconIndex_ = 1;

VMQMoreGameButton* VMQMoreGameButton::create(bool small) {
    auto* button = new VMQMoreGameButton(small);
    if (button->init()) {
        button->autorelease();
        return button;
    }
    // Not autoreleased yet, so the pool holds no claim on it and it can be deleted directly.
    delete button;
    return nullptr;
}

VMQMoreGameButton::~VMQMoreGameButton() {
    unscheduleAllCallbacks();
    stopAllActions();
    VMQMoreGameManager* manager = VMQMoreGameManager::getInstance();
    // Another button may have taken the delegate's place since, and clearing that would cost it
    // the download notice. Its own entry must go, because the manager keeps a plain pointer that
    // would otherwise dangle.
    if (manager->getDelegate() == this) manager->setDelegate(nullptr);
    // The listener's functions capture a plain this, so the dispatcher must not keep them beyond
    // the button.
    if (listener_) getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
    iconSprite_.reset();
    maskHolder_.reset();
}

bool VMQMoreGameButton::init() {
    if (!engine::Sprite::init()) return false;
    setVisible(false);
    smallButtonSize_ = kDefaultSmallButtonSize;
    buttonSize_ = kDefaultButtonSize;
    iconSize_ = kDefaultIconSize;
    updateButtonInfo();
    // The timer starts before there is an icon. Until initButton has built one, changeIcon returns
    // at once and leaves the shared index alone.
    if (!small_) schedule([this](float dt) { changeIcon(dt); }, kIconInterval, kChangeIconKey);
    return true;
}

// The three size setters only store. A size set after the pictures are in place shows when the
// next fit or icon change reads it.
void VMQMoreGameButton::setSmallButtonSize(const engine::Size& size) {
    smallButtonSize_ = isZero(size) ? kDefaultSmallButtonSize : size;
}

void VMQMoreGameButton::setButtonSize(const engine::Size& size) {
    buttonSize_ = isZero(size) ? kDefaultButtonSize : size;
}

void VMQMoreGameButton::setIconSize(const engine::Size& size) {
    iconSize_ = isZero(size) ? kDefaultIconSize : size;
}

void VMQMoreGameButton::updateButtonInfo() {
    VMQMoreGameManager* manager = VMQMoreGameManager::getInstance();
    // Registered before the refresh, so that a notice the refresh brings about finds this button.
    manager->setDelegate(this);
    manager->refresh();
    // Built once: a repeated call renews the delegate, the refresh and the reading of pictures,
    // but adds no second listener.
    if (!listener_) {
        listener_ = engine::EventListenerTouchOneByOne::create();
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
            return onTouchBegan(touch, event);
        };
        listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
            onTouchEnded(touch, event);
        };
        listener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
            onTouchCancelled(touch, event);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    }
    // The delay leaves the caller of create time to set sizes, position and parent before they are
    // read.
    runOnNextFrame([this] { initButton(); });
}

// The action belongs to this button, so stopAllActions in the destructor drops work still waiting,
// which matters because the callers' lambdas capture a plain this.
void VMQMoreGameButton::runOnNextFrame(std::function<void()> work) {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(0.0f), engine::CallFunc::create(std::move(work))));
}

// Width and height are scaled separately, so the proportions may change. A 206 x 284 picture
// fitted to 103 x 142 gets 0.5 both ways. Without a picture the size is zero, and the early return
// avoids dividing by it.
void VMQMoreGameButton::fitTo(const engine::Size& size) {
    const engine::Size& picture = getContentSize();
    if (picture.width <= 0.0f || picture.height <= 0.0f) return;
    setScaleX(size.width / picture.width);
    setScaleY(size.height / picture.height);
}

void VMQMoreGameButton::initButton() {
    VMQMoreGameManager* manager = VMQMoreGameManager::getInstance();
    if (small_) {
        const std::string path = manager->getSmallButtonImagePath();
        if (path.empty()) return;
        setTexture(path);
        fitTo(smallButtonSize_);
        showButton();
        return;
    }

    const std::string iconPath = manager->getFirstAppIconPath();
    const std::string buttonPath = manager->getButtonImagePath();
    // Both pictures or neither: with one path missing the button stays as it was, and a later
    // download notice tries again.
    if (iconPath.empty() || buttonPath.empty()) return;
    setTexture(buttonPath);
    // Has to follow setTexture, since the scale is worked out from the size of the new picture.
    fitTo(buttonSize_);
    if (!iconSprite_) {
        // Without the mask there is nothing to clip the icon by; the button goes on without one.
        engine::Sprite* mask = engine::Sprite::create(kMaskPicture);
        if (mask == nullptr) {
            ENGINE_ASSERT(mask != nullptr, "Can not find moregames/moregame_mask.png");
            engine::androidLog(kLogError, kTag, "%s function:%s line:%d", __FILE__, "initButton", __LINE__);
        } else if (engine::Sprite* icon = engine::Sprite::create(iconPath)) {
            engine::ClippingNode* holder = engine::ClippingNode::create(mask);
            holder->setInverted(false);
            holder->setAlphaThreshold(0.0f);
            // Measured in the unscaled space of the button, whose scale then applies to the holder
            // too: with a picture 284 high shown at 142, the centre at 176 ends up 88 above the
            // bottom edge.
            holder->setPosition(getContentSize().width * 0.5f, kIconCentreY);
            holder->addChild(icon);
            addChild(holder);
            // A null iconSprite_ means "no icon yet" throughout the class. When the mask or icon
            // could not be loaded it stays null, and the next pass tries to build the pair again.
            iconSprite_ = icon;
            maskHolder_ = holder;
        }
    } else {
        iconSprite_->setTexture(iconPath);
    }
    showButton();
}

void VMQMoreGameButton::showButton() {
    if (small_) {
        // Returning for lack of a picture leaves the flag unset, so a later pass can still play
        // the entrance.
        if (smallShown_ || getContentSize().width <= 0.0f) return;
        smallShown_ = true;
        // The scales set by fitTo are the target of the growth, so they are read before setScale
        // clears them.
        const float scaleX = getScaleX();
        const float scaleY = getScaleY();
        setScale(0.0f);
        setRotation(-180.0f);
        setVisible(true);
        runAction(engine::Sequence::create(engine::RotateTo::create(kSmallTurn, 0.0f),
                                           engine::ScaleTo::create(kSmallGrow, scaleX, scaleY)));
        return;
    }

    rememberedPosition_ = getPosition();
    // A position of exactly (0, 0) counts as not placed yet: the button stays hidden and the flag
    // unset, so the entrance waits for a later pass.
    if (iconShown_ || (rememberedPosition_.x == 0.0f && rememberedPosition_.y == 0.0f)) return;
    iconShown_ = true;
    setVisible(true);
    if (!iconSprite_) {
        runAction(engine::MoveTo::create(0.0f, rememberedPosition_));
        return;
    }
    iconSprite_->setScale(0.0f);
    const float pictureWidth = iconSprite_->getContentSize().width;
    // Only the width decides, so the icon keeps its proportions: a picture 320 wide gets 160 / 320
    // = 0.5. The button's own scale comes on top of that.
    const float iconScale = pictureWidth > 0.0f ? iconSize_.width / pictureWidth : 1.0f;
    runAction(engine::Sequence::create(
        engine::MoveTo::create(0.0f, rememberedPosition_),
        engine::TargetedAction::create(
            iconSprite_.get(), engine::EaseBackInOut::create(engine::ScaleTo::create(kIconPop, iconScale)))));
}

void VMQMoreGameButton::changeIcon(float /*seconds*/) {
    if (!iconSprite_) return;
    VMQMoreGameManager* manager = VMQMoreGameManager::getInstance();
    const std::vector<std::string> icons = manager->getIconsPath();
    // With three icons and a start at 1 the order is 1, 2, 0, 1. With an empty list the index
    // becomes 0, the next line's range test fails, and the first-app icon is used instead.
    if (iconIndex_ >= icons.size()) iconIndex_ = 0;
    std::string path = iconIndex_ < icons.size() ? icons[iconIndex_] : std::string();
    if (path.empty()) path = manager->getFirstAppIconPath();
    if (!path.empty()) {
        iconSprite_->setTexture(path);
        // Downloaded icons may differ in size, so the scale is worked out anew for each one.
        const float pictureWidth = iconSprite_->getContentSize().width;
        if (pictureWidth > 0.0f) iconSprite_->setScale(iconSize_.width / pictureWidth);
        iconSprite_->setVisible(true);
        iconSprite_->setOpacity(255);
    }
    ++iconIndex_;
}

void VMQMoreGameButton::downloadImagesFinished() {
    std::printf("downloadImagesFinished\n");
    runOnNextFrame([this] { initButton(); });
}

// Applies the conditions of initButton again at the moment of the tap, so a tap does nothing if
// the service no longer gives the paths.
bool VMQMoreGameButton::hasPictures() const {
    VMQMoreGameManager* manager = VMQMoreGameManager::getInstance();
    if (small_) return !manager->getSmallButtonImagePath().empty();
    return !manager->getFirstAppIconPath().empty() && !manager->getButtonImagePath().empty();
}

bool VMQMoreGameButton::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Without a picture the box is empty; not even a touch on its very corner is claimed.
    if (getParent() == nullptr || getContentSize().width <= 0.0f) return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space and not to the button's own.
    const engine::Vec2 point = getParent()->convertToNodeSpace(touch->getLocation());
    if (!getBoundingBox().containsPoint(point)) return false;
    setColor(engine::Color3B::GRAY);
    if (iconSprite_) iconSprite_->setColor(engine::Color3B::GRAY);
    return true;
}

void VMQMoreGameButton::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    // The callback may open a screen that takes this button away; keep it for the tint afterwards.
    engine::RefPtr<VMQMoreGameButton> keep(this);
    if (hasPictures() && getParent() != nullptr) {
        const engine::Vec2 point = getParent()->convertToNodeSpace(touch->getLocation());
        // A finger that slides off before lifting clicks nothing; the colour is restored either
        // way.
        if (getBoundingBox().containsPoint(point) && clickCall_) clickCall_(this);
    }
    restoreColour();
}

void VMQMoreGameButton::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    restoreColour();
}

void VMQMoreGameButton::restoreColour() {
    setColor(engine::Color3B::WHITE);
    if (iconSprite_) iconSprite_->setColor(engine::Color3B::WHITE);
}

// Only places and attaches the button; it becomes visible through initButton and the other
// showButton. A button that already has a parent is just moved.
void VMQMoreGameButton::showButton(engine::Node* parent, bool withBanner) {
    if (parent == nullptr) return;
    const engine::Size margin = getMarginSize(withBanner);
    const engine::Size& parentSize = parent->getContentSize();
    const engine::Size& size = small_ ? smallButtonSize_ : buttonSize_;
    // The position is the button's centre, taken from the stored size so that it works before a
    // picture is loaded. In a parent 1136 wide the small form gets x = 1136 - 18 - 45 = 1073.
    setPosition(parentSize.width - margin.width - size.width * 0.5f, margin.height + size.height * 0.5f);
    if (getParent() == nullptr) parent->addChild(this, kCornerZ);
}

engine::Size VMQMoreGameButton::getMarginSize(bool withBanner) {
    float margin = kMarginDp;
    if (withBanner) {
        margin = VMQInternalLibManager::getInstance()->isTablet() ? kBannerMarginTablet : kBannerMarginPhone;
        if (isLandscape()) margin += kLandscapeExtra;
    }
    float density = VMQInternalLibManager::getInstance()->densityScale();
    if (density <= 0.0f) density = 1.0f; // no platform answer: count points as pixels
    const float frameHeight = CMVisibleRect::getFrameSize().height;
    const float designHeight = CMVisibleRect::getDesignSize().height;
    if (frameHeight <= 0.0f) return engine::Size(kMarginWidth, margin);
    // Frame pixels divided by density give the screen height in points, and the margin keeps its
    // share of that in design units. For 60 points, a frame 1920 high, density 2 and a design
    // height of 1280, this is 1280 * 60 / 960 = 80.
    return engine::Size(kMarginWidth, designHeight * margin / (frameHeight / density));
}

bool VMQMoreGameButton::isLandscape() const {
    const engine::Size frame = CMVisibleRect::getFrameSize();
    // A square frame counts as portrait.
    return frame.width > frame.height;
}

void VMQMoreGameButton::showParticleEffect(float /*seconds*/) {}

void VMQMoreGameButton::repeatFunc(float /*seconds*/) {}
