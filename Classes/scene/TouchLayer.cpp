/*
 * Turns touches on a rectangle into callback events. init() creates a listener whose four lambdas
 * forward to the touch methods; touchBegan() decides whether a touch is followed, and the phases
 * reach the owner through report(). The lambdas hold a raw this, so the destructor takes the
 * listener off the dispatcher.
 */
#include "scene/TouchLayer.h"

#include "engine/core/Rect.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"

TouchLayer* TouchLayer::create(const engine::Size& size, const engine::Color4B& color) {
    auto* layer = new TouchLayer();
    if (layer->init(size, color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

TouchLayer::~TouchLayer() {
    if (listener_) getEventDispatcher()->removeEventListener(listener_.get());
}

bool TouchLayer::init(const engine::Size& size, const engine::Color4B& color) {
    if (!initWithColor(color, size.width, size.height)) return false;
    // With the centre as anchor, an unscaled 100 x 60 layer at (200, 300) covers x 150 to 250 and
    // y 270 to 330 in its parent.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return touchBegan(touch, event);
    };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        touchMoved(touch, event);
    };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        touchEnded(touch, event);
    };
    listener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        touchCanceled(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

bool TouchLayer::contains(const engine::Touch* touch) const {
    const engine::Node* parent = getParent();
    // Without a parent there is no space to compare the box in, so the touch counts as a miss.
    if (parent == nullptr) return false;
    return getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

void TouchLayer::report(TouchEventType type) {
    if (callback_) callback_(this, type);
}

bool TouchLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!contains(touch)) return false;
    report(TouchEventType::BEGAN);
    return true;
}

void TouchLayer::touchMoved(engine::Touch*, engine::Event*) {
    report(TouchEventType::MOVED);
}

void TouchLayer::touchEnded(engine::Touch* touch, engine::Event*) {
    // A lift outside the box ends the touch silently, so an owner cannot count on a closing event
    // after BEGAN.
    if (contains(touch)) report(TouchEventType::ENDED);
}

void TouchLayer::touchCanceled(engine::Touch*, engine::Event*) {
    report(TouchEventType::CANCELLED);
}
