/*
 * Drags a sprite by the step of each touch move, or treats it as a button once a click callback is
 * set. create hooks up the touch handlers through initTouchEvent, which also sets the bounds that
 * moves are checked against; createWithSpriteFrame does not call it. A claimed touch goes through
 * onTouchBegan, onTouchMoved and onTouchEnded, and a cancelled one finishes in onTouchEnded too.
 */
#include "widgets/periphery/FindPosSprite.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "widgets/periphery/detail/TouchSupport.h"

namespace {
constexpr int kLogDebug = 3;
constexpr const char* kTag = "FindPosSprite";
} // namespace

FindPosSprite* FindPosSprite::create(const std::string& file) {
    auto* sprite = new FindPosSprite();
    if (periphery::initWithPictureFile(sprite, file)) {
        sprite->initTouchEvent();
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

FindPosSprite* FindPosSprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    auto* sprite = new FindPosSprite();
    if (frame != nullptr && sprite->initWithSpriteFrame(frame)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

FindPosSprite::FindPosSprite() = default;

FindPosSprite::~FindPosSprite() {
    periphery::stopListening(this, listener_.get());
}

void FindPosSprite::initTouchEvent() {
    // A second call changes nothing; registering again would replace the only pointer the
    // destructor uses to stop listening.
    if (listener_) return;
    listener_ = periphery::listenOneByOne(
        this, true, [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); });
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    bounds_ = engine::Rect(0, 0, visible.width, visible.height);
}

bool FindPosSprite::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !enabled_) return false;
    savedZOrder_ = getLocalZOrder();
    touchedInside_ = getBoundingBox().containsPoint(periphery::locationInParent(this, touch));
    return touchedInside_;
}

void FindPosSprite::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!enabled_) return;
    const engine::Vec2 candidate = getPosition() + touch->getDelta();
    // A step that would end outside the bounds is dropped whole, not clamped: with a visible width
    // of 960, a sprite at x 955 moved by 10 stays at 955.
    if (!bounds_.containsPoint(candidate)) {
        engine::androidLog(kLogDebug, kTag, "==== out of range ====");
        return;
    }
    if (clickCallback_) return;
    setPosition(candidate);
    if (moveCallback_) moveCallback_();
}

void FindPosSprite::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!enabled_) return;
    // Undoes any change of z order made since the touch began, before the callbacks run.
    setLocalZOrder(savedZOrder_);
    engine::androidLog(kLogDebug, kTag, "Vec2(%.f, %.f)", getPositionX(), getPositionY());
    if (clickCallback_) {
        clickCallback_();
    } else if (endCallback_) {
        endCallback_();
    }
}
