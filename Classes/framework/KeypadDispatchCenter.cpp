#include "framework/KeypadDispatchCenter.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "framework/KeypadDelegate.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "KeypadDispatchCenter";
constexpr int kListenerPriority = 1;

} // namespace

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() {
    // Kept for the whole run on purpose: layers leaving the stage at exit still reach it.
    static KeypadDispatchCenter* instance = new KeypadDispatchCenter();
    return instance;
}

KeypadDispatchCenter::KeypadDispatchCenter() {
    engine::androidLog(kLogDebug, kTag, "%s", "KeypadDispatchCenter");
    listener_ = engine::EventListenerKeyboard::create();
    listener_->onKeyPressed = [this](engine::KeyCode key, engine::Event* event) { onKeyPressed(key, event); };
    listener_->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    ensureListening();
}

KeypadDispatchCenter::~KeypadDispatchCenter() {
    if (listener_ && listener_->isRegistered()) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    }
}

void KeypadDispatchCenter::ensureListening() {
    if (listener_->isRegistered()) return;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        listener_.get(), kListenerPriority);
}

void KeypadDispatchCenter::addDelegate(engine::Ref* object) {
    if (object == nullptr) return;
    ensureListening();
    delegates_.pushBack(object);
}

void KeypadDispatchCenter::removeDelegate(engine::Ref* object) {
    delegates_.eraseObject(object);
}

void KeypadDispatchCenter::keyBackClicked() {
    // A receiver may close a popup or change scenes while it handles the key, which edits the live list;
    // the copy keeps every entry of this walk alive until it is over.
    const engine::Vector<engine::Ref*> snapshot = delegates_;
    for (std::size_t i = snapshot.size(); i-- > 0;) {
        engine::Ref* object = snapshot[i];
        // Taken off the list by an earlier receiver of this walk: it has left the stage.
        if (!delegates_.contains(object)) continue;
        auto* receiver = dynamic_cast<KeypadDelegate*>(object);
        if (receiver != nullptr && receiver->onBackKeyDown()) return;
    }
}

void KeypadDispatchCenter::keyMenuClicked() {}

void KeypadDispatchCenter::onKeyPressed(engine::KeyCode key, engine::Event*) {
    engine::androidLog(kLogDebug, kTag, "%s %d onKeyPressed", __func__, static_cast<int>(key));
}

void KeypadDispatchCenter::onKeyReleased(engine::KeyCode key, engine::Event*) {
    engine::androidLog(kLogDebug, kTag, "%s %d onKeyReleased", __func__, static_cast<int>(key));
    if (key == engine::KeyCode::KEY_BACK) keyBackClicked();
}
