#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "widgets/periphery/detail/PicturePixels.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

/// A picture button whose hit area is the visible shape of its picture (alpha above 25), so irregular
/// buttons may overlap without stealing each other's touches. It reports begin, long touch, moves and
/// release to its owner, never moves, and swallows the touches it claims.
class ShapButtonE : public engine::Sprite {
public:
    enum class TouchEventType {
        BEGAN = 0,
        LONG_TOUCH = 1,
        MOVED = 2,
        ENDED = 3,
        ENDED_OUTSIDE = 4,
        ENDED_INSIDE = 5,
        CANCELLED = 6,
    };

    std::function<void(ShapButtonE* button, TouchEventType type)> touchCallback;

    /// Autoreleased, or null when `file` cannot be made into a sprite.
    static ShapButtonE* create(const std::string& file);

    ~ShapButtonE() override;

    /// Free text for the owner.
    virtual const std::string& getData() const { return data_; }
    virtual void setData(const std::string& data) { data_ = data; }
    /// Seconds a touch must stay down to count as a long touch (0.3 by default).
    virtual float getLongTouchTime() const { return longTouchTime_; }
    virtual void setLongTouchTime(float seconds) { longTouchTime_ = seconds; }

    /// Shows `file`, listens for touches and decodes the picture; false when the file gives no sprite.
    virtual bool init(const std::string& file);
    using engine::Sprite::init;

    /// Decodes `file` for the shape test in place of the current picture.
    void initImageData(const std::string& file);
    /// Shows `file`'s picture and decodes it for the shape test; a picture that cannot be loaded changes
    /// neither.
    void setTextureAndImageData(const std::string& file);
    /// True when the touch lies on a pixel of the picture of alpha 26 or more.
    bool isTouchInImage(const engine::Touch* touch) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCanceled(engine::Touch* touch, engine::Event* event);
    void longTouchCall(float elapsed);

protected:
    ShapButtonE();

private:
    void send(TouchEventType type);

    std::string data_;
    float longTouchTime_ = 0.3f;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    periphery::PicturePixels pixels_;
};
