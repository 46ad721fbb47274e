/*
 * Moves an icon with the finger and turns the stages of the touch into callbacks. init shows the
 * picture and registers the four handlers; onEnter has to run before a judge position is of use,
 * because it records the response point and the parent's origin that the position is computed
 * from. On a move or a release the judge position is tested against the response rects, but only
 * while a rect callback is set.
 */
#include "widgets/periphery/MoveIconSprite.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "widgets/periphery/detail/TouchSupport.h"

MoveIconSprite* MoveIconSprite::create(const std::string& file) {
    auto* icon = new MoveIconSprite();
    if (icon->init(file)) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

MoveIconSprite::MoveIconSprite() : periphery::DragProperties(true) {}

MoveIconSprite::~MoveIconSprite() {
    periphery::stopListening(this, listener_.get());
}

bool MoveIconSprite::init(const std::string& file) {
    if (!periphery::initWithPictureFile(this, file)) return false;
    // Not swallowing: the icon follows the finger over whatever the finger is doing below it.
    listener_ = periphery::listenOneByOne(
        this, false, [this](engine::Touch* t, engine::Event* e) { return touchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { touchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); },
        [this](engine::Touch* t, engine::Event* e) { touchCanceled(t, e); });
    return true;
}

void MoveIconSprite::onEnter() {
    engine::Sprite::onEnter();
    if (getParent()) {
        // Runs on every entry under a parent, so a response point set earlier is replaced by the
        // anchor point. parentOrigin_ is refreshed nowhere else and keeps its value from entry if
        // the parent moves later.
        responsePoint_ = getAnchorPoint();
        parentOrigin_ = parentOriginOf(this);
    }
}

void MoveIconSprite::onExit() {
    engine::Sprite::onExit();
}

engine::Vec2 MoveIconSprite::getJudgePosition() const {
    return judgePosition(this, responsePoint_, parentOrigin_);
}

void MoveIconSprite::send(TouchEventType type) {
    if (touchCallback) touchCallback(this, type);
}

void MoveIconSprite::sendRect(int id, RectEventType type) {
    if (rectCallback) rectCallback(this, id, type);
}

bool MoveIconSprite::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!eventAble_) return false;
    setPosition(periphery::locationInParent(this, touch));
    return true;
}

void MoveIconSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    if (!eventAble_ || !dragAble_) return;
    periphery::dragBy(this, dragPoint_, periphery::previousLocationInParent(this, touch), touch->getDelta());
    send(TouchEventType::MOVED);
    if (rectCallback) {
        responseRects_.trackMove(getJudgePosition(), responsCount_,
                                 [this](int id, periphery::ResponseRectSet::Event e) {
                                     // The cast needs both enums to keep the same numbers for the
                                     // same events.
                                     sendRect(id, static_cast<RectEventType>(e));
                                 });
    }
}

void MoveIconSprite::touchEnded(engine::Touch* touch, engine::Event*) {
    if (!eventAble_) return;
    send(TouchEventType::ENDED);
    // Measured after ENDED has gone out, so a callback that moves the icon can change the answer.
    // A release on the icon with its judge position in a response rect gives ENDED, ENDED_INSIDE
    // and RELEASED_INSIDE, in that order.
    const bool inside = getBoundingBox().containsPoint(periphery::locationInParent(this, touch));
    send(inside ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE);
    if (rectCallback) {
        const int id = responseRects_.find(getJudgePosition());
        if (id >= 0) sendRect(id, RectEventType::RELEASED_INSIDE);
    }
}

void MoveIconSprite::touchCanceled(engine::Touch*, engine::Event*) {
    if (eventAble_) send(TouchEventType::CANCELLED);
}
