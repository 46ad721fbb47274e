#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Event.h"

namespace engine {

class Node;

/// Receives events of one kind. Registered with the event dispatcher at a fixed priority or at the
/// scene-graph priority of a node (then active only while that node is on stage, and removed with it).
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, CUSTOM };

    Type getType() const { return type_; }
    /// Disabled listeners receive nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// False when the callbacks a dispatch needs are missing.
    virtual bool checkAvailable() const = 0;
    virtual EventListener* clone() const = 0;

    // Dispatcher bookkeeping.
    Node* getAssociatedNode() const { return node_; }
    void setAssociatedNode(Node* node) { node_ = node; }
    int getFixedPriority() const { return fixedPriority_; }
    void setFixedPriority(int priority) { fixedPriority_ = priority; }
    bool isRegistered() const { return registered_; }
    void setRegistered(bool registered) { registered_ = registered; }
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

/// Touches one at a time: a listener claims a touch by returning true from `onTouchBegan`; only claimers
/// get that touch's moves, end and cancel. A swallowing listener keeps claimed touches from listeners after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    /// May be changed at any time, also while a touch is held.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    EventListenerTouchOneByOne* clone() const override;

    /// Touches this listener has claimed and not yet released.
    std::vector<Touch*>& claimedTouches() { return claimed_; }

private:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool swallow_ = false;
    std::vector<Touch*> claimed_;
};

/// Every touch of a phase at once.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

    bool checkAvailable() const override {
        return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
    }
    EventListenerTouchAllAtOnce* clone() const override;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
};

/// Key presses and releases.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
    EventListenerKeyboard* clone() const override;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

/// Custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& cb);

    const std::string& getEventName() const { return eventName_; }
    bool checkAvailable() const override { return static_cast<bool>(callback_); }
    EventListenerCustom* clone() const override;
    void invoke(EventCustom* event) const { callback_(event); }

private:
    EventListenerCustom() : EventListener(Type::CUSTOM) {}
    std::string eventName_;
    std::function<void(EventCustom*)> callback_;
};

} // namespace engine
