/*
 * Builds and copies four kinds of event listener. Each create() constructs its listener and
 * autoreleases it before handing it out. Each clone() goes through the create() of its own class,
 * so a copy comes with the same ownership as a new listener, and takes its callbacks from the
 * source.
 */
#include "engine/scene/EventListener.h"

namespace engine {

namespace {

template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

} // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}

// A clone is a fresh, unregistered listener: callbacks and swallowing, but no claims.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    EventListenerTouchOneByOne* copy = create();
    // Members that are not assigned here stay as the constructor left them, so a callback added to
    // the class needs a line of its own.
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallow_ = swallow_;
    return copy;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return autoreleased(new EventListenerTouchAllAtOnce());
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const {
    EventListenerTouchAllAtOnce* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    return copy;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleased(new EventListenerKeyboard());
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    EventListenerKeyboard* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& cb) {
    EventListenerCustom* listener = autoreleased(new EventListenerCustom());
    listener->eventName_ = eventName;
    listener->callback_ = cb;
    return listener;
}

EventListenerCustom* EventListenerCustom::clone() const {
    // create() assigns both, so the copy has its own function object, though pointers captured in
    // the callback still lead to the same objects.
    return create(eventName_, callback_);
}

} // namespace engine
