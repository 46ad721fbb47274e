#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class SpriteFrame;
class Touch;
} // namespace engine

/// A layout tool: a sprite dragged anywhere inside the visible area that writes its position to the log
/// when released, so a designer can read off coordinates. With a click callback it stays put and acts as a
/// button instead. Claimed touches are swallowed.
class FindPosSprite : public engine::Sprite {
public:
    /// A draggable sprite of `file`; autoreleased, or null when the file gives no sprite.
    static FindPosSprite* create(const std::string& file);
    /// A sprite of `frame` with no touch handling; autoreleased, or null for a null frame.
    static FindPosSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    ~FindPosSprite() override;

    void setEnable(bool enabled) { enabled_ = enabled; }
    bool isEnable() const { return enabled_; }
    /// Called after each move the sprite makes.
    void setMoveCallback(const std::function<void()>& callback) { moveCallback_ = callback; }
    /// Called on release when there is no click callback.
    void setEndCallback(const std::function<void()>& callback) { endCallback_ = callback; }
    /// Makes the sprite a button: it no longer moves, and release calls this.
    void setClickCallback(const std::function<void()>& callback) { clickCallback_ = callback; }

    /// Listens for touches and bounds the moves to the visible area.
    void initTouchEvent();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

protected:
    FindPosSprite();

private:
    bool enabled_ = true;
    bool touchedInside_ = false;
    int savedZOrder_ = 0;
    engine::Rect bounds_;
    std::function<void()> moveCallback_;
    std::function<void()> endCallback_;
    std::function<void()> clickCallback_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};
