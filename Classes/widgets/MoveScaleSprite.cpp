/*
 * A sprite that one finger drags, two fingers pinch, and that shrinks away when it is let go
 * outside an active area. Its touch listener feeds three handlers that share touches_, the list of
 * fingers now holding it. The length of that list picks the mode: one finger moves the sprite
 * through lastPoint_, two go through pinch_. touchEnded must see each held finger leave, because
 * an entry left behind would keep the sprite in the wrong mode. A translucent copy of the picture,
 * the ghost, is switched on while the sprite is held if isClipe_ is set.
 */
#include "widgets/MoveScaleSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/action/CallFunc.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "MoveScaleSprite";

} // namespace

MoveScaleSprite::MoveScaleSprite() = default;

MoveScaleSprite::~MoveScaleSprite() {
    // The handlers capture this, so the listener must not outlive the sprite. It is still null
    // when loading failed early.
    if (listener_) getEventDispatcher()->removeEventListener(listener_.get());
}

MoveScaleSprite* MoveScaleSprite::create(const std::string& file) {
    auto* sticker = new MoveScaleSprite();
    if (sticker->initWithFile(file)) {
        sticker->autorelease();
        return sticker;
    }
    delete sticker;
    return nullptr;
}

bool MoveScaleSprite::initWithFile(const std::string& file) {
    // The cache logs the one line naming a file it cannot load.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    const engine::Size size = texture->getContentSize();
    if (!initWithTexture(texture, engine::Rect(0, 0, size.width, size.height), false)) return false;

    ghost_ = engine::Sprite::createWithTexture(texture);
    if (!ghost_) return false;
    ghost_->setOpacity(kGhostOpacity);
    ghost_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The ghost is a child, so half the picture's size in the sprite's own coordinates puts it
    // exactly over the picture, and it follows each move, turn and scale.
    ghost_->setPosition(size.width / 2, size.height / 2);
    ghost_->setGlobalZOrder(1.0f);
    ghost_->setVisible(false);
    addChild(ghost_.get(), 0, kGhostTag);

    listener_ = engine::EventListenerTouchOneByOne::create();
    // The listener starts without swallowing touches; the handlers switch that on once the sprite
    // is in use.
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return touchBegan(t, e); };
    listener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { touchMoved(t, e); };
    listener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); };
    // A cancelled touch takes the same path as a lifted one, so its finger does not stay in
    // touches_.
    listener_->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

void MoveScaleSprite::achorMagic(const engine::Vec2& worldPoint) {
    const engine::Size size = getContentSize();
    // A picture without width or height is left alone, and nothing is logged for it.
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    sticker::anchorUnder(this, worldPoint);
    char point[96];
    std::snprintf(point, sizeof point, "%f,%f", worldPoint.x, worldPoint.y);
    engine::androidLog(kLogDebug, kTag, "%s : %s", "achorMagic", point);
}

engine::Rect MoveScaleSprite::hitBox() const {
    return sticker::boxWithWorldCorner(this);
}

bool MoveScaleSprite::holds(const engine::Touch* touch) const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [touch](const engine::RefPtr<engine::Touch>& held) { return held.get() == touch; });
}

bool MoveScaleSprite::touchBegan(engine::Touch* touch, engine::Event* event) {
    bool claimed = false;
    if (isAllowTouch_) {
        listener_->setSwallowTouches(true);
        const engine::Vec2 location = touch->getLocation();
        // The first finger has to land on the sprite. A second one is accepted anywhere on the
        // screen, so a small sticker can still be pinched, and a third is refused.
        if (touches_.empty()) {
            if (hitBox().containsPoint(location)) {
                claimed = true;
                // The list holds a counted reference, so the pinch code can ask this touch for its
                // location in later events.
                touches_.emplace_back(touch);
                // The z order stays the same; adding the sprite anew at that order brings it in
                // front of siblings with an equal one.
                if (getParent()) getParent()->reorderChild(this, getLocalZOrder());
                event->stopPropagation();
            }
        } else if (touches_.size() == 1) {
            claimed = true;
            if (!holds(touch)) touches_.emplace_back(touch);
        }
        if (claimed) {
            // Only a sticker that is held shows its ghost: one that lets the touch pass would keep it on.
            ghost_->setVisible(isClipe_);
            if (touches_.size() == 1) {
                // The drag measures from here, so the first move is not counted from where an
                // earlier touch ended.
                lastPoint_ = location;
                achorMagic(location);
            } else if (touches_.size() == 2) {
                pinch_.start(touches_[0]->getLocation(), touches_[1]->getLocation(), this);
            }
        }
    }
    char result[32];
    std::snprintf(result, sizeof result, "return valeue %d", claimed ? 1 : 0);
    engine::androidLog(kLogDebug, kTag, "%s : %s", "operator()", result);
    return claimed;
}

void MoveScaleSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    listener_->setSwallowTouches(true);
    const engine::Vec2 location = touch->getLocation();
    // Small moves are ignored without updating lastPoint_, so they add up. Three moves of 0.4 of
    // the filter reach 0.4, 0.8 and 1.2: the third is handled, and with the full 1.2. One axis
    // reaching the filter is enough.
    if (std::fabs(location.x - lastPoint_.x) < kMoveFilter && std::fabs(location.y - lastPoint_.y) < kMoveFilter) return;
    const engine::Vec2 from = lastPoint_;
    lastPoint_ = location;
    if (touches_.size() == 1) {
        // The whole way since the last handled move, so a slow finger does not leave the sticker behind, and
        // in the parent's points, so a scaled parent does not make it run ahead.
        const engine::Node* parent = getParent();
        // Converting both ends and subtracting cancels the parent's position and leaves its scale:
        // under a parent scaled by 2, a finger moving 10 points gives a step of 5.
        const engine::Vec2 step = parent ? parent->convertToNodeSpace(location) - parent->convertToNodeSpace(from)
                                         : location - from;
        setPosition(getPosition() + step);
    } else if (touches_.size() == 2) {
        const engine::Vec2 first = touches_[0]->getLocation(), second = touches_[1]->getLocation();
        pinch_.apply(first, second, this, minScale_, maxScale_);
        // This angle is worked out for the log line; the sprite has already been changed by
        // pinch_.apply.
        const float degrees = sticker::TwoFingers::angleOf(first, second) * sticker::TwoFingers::kDegreesPerRadian;
        char values[128];
        std::snprintf(values, sizeof values, "%f,%f,%f", pinch_.startRotation(), degrees, pinch_.startAngle());
        engine::androidLog(kLogDebug, kTag, "%s : %s", "operator()", values);
    }
}

void MoveScaleSprite::touchEnded(engine::Touch* touch, engine::Event*) {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [touch](const engine::RefPtr<engine::Touch>& held) { return held.get() == touch; }),
                   touches_.end());
    if (!touches_.empty()) {
        // The finger left holding it drags on from where it is.
        lastPoint_ = touches_.front()->getLocation();
        return;
    }
    ghost_->setVisible(false);
    // Overlapping the active area at all is enough to stay, so a sticker hanging over the edge is
    // kept.
    if (hitBox().intersectsRect(activeRect_)) return;
    engine::androidLog(kLogDebug, kTag, " =========== ");
    // ScaleBy multiplies the current scale, so a sticker at 1.5 shrinks to 0.015. RemoveSelf has
    // to come last, because it can release the sprite and the step before it still uses this.
    runAction(engine::Sequence::create(engine::ScaleBy::create(kShrinkSeconds, 0.01f),
                                       engine::CallFunc::create([this] {
                                           if (ghost_) ghost_->removeFromParent();
                                       }),
                                       engine::RemoveSelf::create()));
}
