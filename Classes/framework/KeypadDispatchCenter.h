#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/scene/Event.h"

namespace engine {
class EventListenerKeyboard;
}

/// Hands each back-key release to the registered receivers, newest first, until one handles it.
///
/// The receivers are reference-counted objects; those that are also `KeypadDelegate`s are asked, others are
/// skipped. The center listens to the keyboard at fixed priority 1 from its construction on.
class KeypadDispatchCenter : public engine::Ref {
public:
    /// The one center, made on first use and kept for the run.
    static KeypadDispatchCenter* getInstance();

    /// Appends `object` (retained); the same object may be added more than once.
    void addDelegate(engine::Ref* object);
    /// Removes the first occurrence of `object` (released); nothing when it is absent.
    void removeDelegate(engine::Ref* object);
    /// The registered objects, oldest first.
    const engine::Vector<engine::Ref*>& getDelegates() const { return delegates_; }

    /// Asks the receivers from the newest to the oldest and stops at the first that returns true. The walk
    /// goes over a retained copy of the list, so a receiver may add or remove receivers (itself included)
    /// while it handles the key.
    virtual void keyBackClicked();
    /// Does nothing.
    virtual void keyMenuClicked();

protected:
    KeypadDispatchCenter();
    ~KeypadDispatchCenter() override;

private:
    void onKeyPressed(engine::KeyCode key, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    /// Registers the listener again when the dispatcher has dropped it (the director's reset does).
    void ensureListening();

    engine::Vector<engine::Ref*> delegates_;
    engine::RefPtr<engine::EventListenerKeyboard> listener_;
};
