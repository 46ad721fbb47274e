/*
 * Turns touches into paint calls through one listener that init registers and the destructor
 * removes. The listener's lambdas forward to the virtual handlers, so subclasses can change the
 * painting without registering again. Three flags choose which touch phases paint.
 */
#include "scribble/ScribbleTouchNode.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 1;

} // namespace

ScribbleTouchNode* ScribbleTouchNode::create(const Size& size) {
    auto* node = new ScribbleTouchNode();
    return autoreleasedOrNull(node, node->init(size));
}

bool ScribbleTouchNode::init(const Size& size) {
    if (!ScribbleNode::init(size)) return false;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return touchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { touchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { touchEnded(touch, event); };
    // A fixed-priority listener is not bound to this node, and its lambdas hold a raw `this`, so
    // the destructor has to remove it.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, kTouchPriority);
    touchListener_ = listener;
    return true;
}

ScribbleTouchNode::~ScribbleTouchNode() {
    // Null when init failed before registering.
    if (touchListener_) Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
}

bool ScribbleTouchNode::touchBegan(Touch* touch, Event*) {
    if (!enabled_) return false;
    if (paintOnBegan_) paint(touch->getLocation());
    // The touch is claimed even when paintOnBegan_ is off, so that its moves and end still arrive.
    return true;
}

void ScribbleTouchNode::touchMoved(Touch* touch, Event*) {
    if (paintOnMoved_) paint(touch->getLocation(), touch->getPreviousLocation());
}

void ScribbleTouchNode::touchEnded(Touch* touch, Event*) {
    if (paintOnEnded_) paint(touch->getLocation());
}
