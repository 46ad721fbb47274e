/*
 * Turns the touches on a sticker into a hold: touchBegan claims up to two fingers, touchMoved
 * drags with one and pinches with two, and touchEnded or touchcancel takes fingers off until the
 * hold closes. The held fingers sit in touches_, and their number decides what a move does. The
 * static isHasDecoSelect is shared by the stickers of the class, so however a hold closes, it has
 * to pass through letGo; the destructor and onExit see to that as well. No touch arrives before
 * setTouchEnable(true) has installed the listener.
 */
#include "tailor/DecoHSLSprite.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "tailor/GLProgramUnifos.h"
#include "widgets/StickerGesture.h"
#include "widgets/periphery/detail/TouchSupport.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "DecoHSLSprite";
void logStep(const char* step, const char* detail) { engine::androidLog(kLogDebug, kTag, "%s : %s", step, detail); }

} // namespace

bool DecoHSLSprite::isHasDecoSelect = false;

DecoHSLSprite* DecoHSLSprite::create(const std::string& file) {
    auto* sticker = new DecoHSLSprite();
    if (sticker->init(file)) {
        sticker->autorelease();
        return sticker;
    }
    delete sticker;
    return nullptr;
}

DecoHSLSprite::~DecoHSLSprite() {
    // Without this the class-wide flag would stay true and no sticker could be picked up again. An
    // idle sticker must leave the flag alone, since another one may be holding it.
    if (!touches_.empty()) letGo();
    setTouchEnable(false);
}

bool DecoHSLSprite::init(const std::string& file) {
    if (!initWithHSL(file, _HSL())) return false;
    // The ghost is built from getTexture(), so the picture has to be loaded first.
    initData(file);
    return true;
}

void DecoHSLSprite::initData(const std::string& file) {
    fileName_ = file;
    ghost_ = engine::Sprite::createWithTexture(getTexture());
    if (!ghost_) return;
    const engine::Size size = getContentSize();
    ghost_->setPosition(size.width / 2, size.height / 2);
    ghost_->setGlobalZOrder(1.0f);
    ghost_->setOpacity(kGhostOpacity);
    ghost_->setVisible(false);
    addChild(ghost_.get());
}

void DecoHSLSprite::setTouchEnable(bool enable) {
    // Old listeners go first, so a repeated call with true does not deliver a touch twice.
    getEventDispatcher()->removeEventListenersForTarget(this);
    listener_ = nullptr;
    if (!enable) return;
    listener_ = periphery::listenOneByOne(
        this, true, [this](engine::Touch* t, engine::Event* e) { return touchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { touchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); },
        [this](engine::Touch* t, engine::Event* e) { touchcancel(t, e); });
}

engine::Rect DecoHSLSprite::hitBox() const {
    engine::Rect box = getBoundingBox();
    if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
    return box;
}

bool DecoHSLSprite::holds(const engine::Touch* touch) const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [touch](const engine::RefPtr<engine::Touch>& held) { return held.get() == touch; });
}

void DecoHSLSprite::forget(const engine::Touch* touch) {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [touch](const engine::RefPtr<engine::Touch>& held) { return held.get() == touch; }),
                   touches_.end());
}

void DecoHSLSprite::letGo() {
    touches_.clear();
    isHasDecoSelect = false;
    if (ghost_) ghost_->setVisible(false);
}

bool DecoHSLSprite::touchBegan(engine::Touch* touch, engine::Event* event) {
    if (!periphery::isAncestorsVisible(getParent())) return false;
    char detail[96];
    const auto* touchEvent = dynamic_cast<const engine::EventTouch*>(event);
    std::snprintf(detail, sizeof detail, "pEventTouch->getTouches().size()%lu",
                  static_cast<unsigned long>(touchEvent ? touchEvent->getTouches().size() : 0));
    logStep("touchBegan", detail);
    std::snprintf(detail, sizeof detail, "touch point count %ld", static_cast<long>(touches_.size()));
    logStep("touchBegan", detail);

    const engine::Vec2 location = touch->getLocation();
    bool claimed = false;
    if (touches_.empty()) {
        // The first finger has to land in the box while no sticker is held. The flag is set before
        // selectCallback runs, but the touch is stored after it, so getTouchCount() still gives 0
        // inside the callback.
        if (hitBox().containsPoint(location) && !isHasDecoSelect) {
            isHasDecoSelect = true;
            claimed = true;
            if (selectCallback) selectCallback(this);
            touches_.emplace_back(touch);
            // Putting the sticker back at its own z order brings it in front of siblings of that
            // order.
            if (getParent()) getParent()->reorderChild(this, getLocalZOrder());
            if (ghost_) ghost_->setVisible(true);
            event->stopPropagation();
        }
    } else if (touches_.size() == 1) {
        // A second finger may land anywhere on the screen. A third finds two touches held, matches
        // neither branch and is refused.
        claimed = true;
        if (!holds(touch)) touches_.emplace_back(touch);
    }
    if (claimed && touches_.size() == 1) {
        achorMagic(touches_[0]->getLocation());
    } else if (claimed && touches_.size() == 2) {
        pinch_.start(touches_[0]->getLocation(), touches_[1]->getLocation(), this);
    }
    std::snprintf(detail, sizeof detail, "return valeue %d", claimed ? 1 : 0);
    logStep("touchBegan", detail);
    return claimed;
}

void DecoHSLSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    // One held finger drags by its delta, also after the other of two has lifted.
    if (touches_.size() == 1) {
        setPosition(getPosition() + touch->getDelta());
        return;
    }
    if (touches_.size() != 2) return;
    // Either finger's move arrives here, so both places are read from touches_ rather than from
    // the argument.
    const engine::Vec2 first = touches_[0]->getLocation(), second = touches_[1]->getLocation();
    // Fingers that started together give no ratio to scale by: the scale stays, the turn still follows.
    pinch_.apply(first, second, this, minScale_, maxScale_);
    const float degrees = sticker::TwoFingers::angleOf(first, second) * sticker::TwoFingers::kDegreesPerRadian;
    char detail[128];
    std::snprintf(detail, sizeof detail, "%f,%f,%f", pinch_.startRotation(), degrees, pinch_.startAngle());
    logStep("touchMoved", detail);
}

void DecoHSLSprite::touchEnded(engine::Touch* touch, engine::Event*) {
    forget(touch);
    // With one finger still down the hold goes on as a drag.
    if (!touches_.empty()) return;
    letGo();
    // deleteCallback comes last because the owner may remove the sticker in it; the flag is
    // already free by then.
    if (!hitBox().intersectsRect(activeRect_) && deleteCallback) deleteCallback(this);
}

void DecoHSLSprite::touchcancel(engine::Touch* touch, engine::Event*) {
    forget(touch);
    // A cancelled hold is no drop: nothing is deleted, but the ghost goes with the hold.
    if (touches_.empty()) letGo();
}

void DecoHSLSprite::achorMagic(const engine::Vec2& worldPoint) {
    // The anchor is a fraction of the content size, so an empty size leaves nothing to divide by.
    if (getContentSize().width <= 0.0f || getContentSize().height <= 0.0f) return;
    sticker::anchorUnder(this, worldPoint);
    char detail[96];
    std::snprintf(detail, sizeof detail, "%f,%f", worldPoint.x, worldPoint.y);
    logStep("achorMagic", detail);
}

engine::Rect DecoHSLSprite::getViewRect() const {
    const engine::Rect box = getBoundingBox();
    char detail[160];
    std::snprintf(detail, sizeof detail, "%f,%f,%f,%f", box.origin.x, box.origin.y, box.size.width, box.size.height);
    logStep("getViewRect", detail);
    return sticker::scaledWorldRect(this, getContentSize());
}

void DecoHSLSprite::onEnter() { HSLSprite::onEnter(); }

void DecoHSLSprite::onExit() {
    if (!touches_.empty()) letGo();
    HSLSprite::onExit();
}
