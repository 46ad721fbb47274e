#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "widgets/periphery/detail/DragProperties.h"
#include "widgets/periphery/detail/ResponseRectHost.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

/// A light draggable icon: with events on it jumps under any touch on the screen and follows the finger,
/// reporting moves, releases and its response rects. It does not swallow touches, so the nodes below still
/// get them; it has no click, long touch, pixel test, closeness or clamp.
class MoveIconSprite : public engine::Sprite,
                       public periphery::DragProperties,
                       public periphery::ResponseRectHost {
public:
    /// Nothing is sent when a touch begins.
    enum class TouchEventType { MOVED = 1, ENDED = 2, ENDED_INSIDE = 3, ENDED_OUTSIDE = 4, CANCELLED = 5 };
    enum class RectEventType { ENTERED = 0, MOVED_INSIDE = 1, RESPONSE = 2, RELEASED_INSIDE = 3, LEFT = 4 };

    std::function<void(MoveIconSprite* icon, TouchEventType type)> touchCallback;
    std::function<void(MoveIconSprite* icon, int rectId, RectEventType type)> rectCallback;

    /// Autoreleased, or null when `file` cannot be made into a sprite.
    static MoveIconSprite* create(const std::string& file);

    ~MoveIconSprite() override;

    /// Touches are handled at all.
    virtual bool getEventAble() const { return eventAble_; }
    virtual void setEventAble(bool able) { eventAble_ = able; }
    /// Takes the anchor point as the response point and records the parent's origin.
    void onEnter() override;
    void onExit() override;

    /// Shows `file` and listens for touches; false when the file gives no sprite.
    virtual bool init(const std::string& file);
    using engine::Sprite::init;

    /// The response point in world coordinates, for an unscaled, unrotated icon and parent; the response
    /// rects are the ResponseRectHost operations.
    engine::Vec2 getJudgePosition() const;

    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCanceled(engine::Touch* touch, engine::Event* event);

protected:
    MoveIconSprite();

private:
    void send(TouchEventType type);
    void sendRect(int id, RectEventType type);

    bool eventAble_ = true;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    engine::Vec2 parentOrigin_;
};
