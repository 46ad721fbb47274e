#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Node;
class Touch;

/// Something that happened, dispatched to listeners by the event dispatcher.
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    Type getType() const { return type_; }
    /// Stops the dispatch after the current listener.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    /// The node of the scene-graph listener being called, else null.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* target) { currentTarget_ = target; }
    void resetStopped() { stopped_ = false; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

/// A touch phase for a set of touches.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode code) { code_ = code; }
    const std::vector<Touch*>& getTouches() const { return touches_; }
    void setTouches(const std::vector<Touch*>& touches) { touches_ = touches; }

private:
    EventCode code_ = EventCode::BEGAN;
    std::vector<Touch*> touches_;
};

/// Key codes; the back key is 6.
enum class KeyCode {
    KEY_NONE = 0,
    KEY_PAUSE = 1,
    KEY_SCROLL_LOCK = 2,
    KEY_PRINT = 3,
    KEY_SYSREQ = 4,
    KEY_BREAK = 5,
    KEY_BACK = 6,
    KEY_ESCAPE = KEY_BACK,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_RETURN = 11,
    KEY_MENU = 15,
    KEY_SPACE = 59,
};

/// A key pressed or released.
class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::KEYBOARD), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

/// An event known by name, carrying a pointer the sender owns.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& name) : Event(Type::CUSTOM), name_(name) {}
    const std::string& getEventName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_ = nullptr;
};

} // namespace engine
