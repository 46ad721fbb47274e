#pragma once

#include <functional>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/core/RefPtr.h"
#include "widget/periphery/detail/DragSupport.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class Touch;
} // namespace engine

/// An armature that answers touches inside a rectangle of its own coordinates: taps, long touches, moves
/// (while draggable) and releases go to its owner. Claimed touches are swallowed; its visibility plays no
/// part. A translucent red box can show the touch rect while it is tuned.
class CGArmature : public engine::Armature {
public:
    enum class TouchEventType {
        BEGAN = 0,
        LONG_TOUCH = 1,
        MOVED = 2,
        ENDED = 3,
        ENDED_INSIDE = 4,
        ENDED_OUTSIDE = 5,
        CANCELLED = 6,
    };

    std::function<void(CGArmature* armature, TouchEventType type)> touchCallback;

    /// The armature registered as `name` answering touches in `touchRect`; autoreleased, or null (logged)
    /// when no armature of that name is registered.
    static CGArmature* create(const std::string& name, const engine::Rect& touchRect);

    ~CGArmature() override;
    virtual bool init(const std::string& name, const engine::Rect& touchRect);
    using engine::Armature::init;

    /// Enables `adjustPostion`.
    virtual bool getNeedAdjustPostion() const { return needAdjustPostion_; }
    virtual void setNeedAdjustPostion(bool need) { needAdjustPostion_ = need; }
    /// The point of the armature (fractions of its content size) kept under the finger while dragging;
    /// (-1, -1): none, the armature follows the touch's movement.
    virtual const engine::Vec2& getDragPoint() const { return dragPoint_; }
    virtual void setDragPoint(const engine::Vec2& point) { dragPoint_ = point; }
    /// Moves of a claimed touch drag the armature and are reported; off by default.
    virtual bool getDragAble() const { return dragAble_; }
    virtual void setDragAble(bool able) { dragAble_ = able; }
    /// Free text for the owner.
    virtual const std::string& getData() const { return data_; }
    virtual void setData(const std::string& data) { data_ = data; }

    /// The rect in the armature's own coordinates; with debug mode on the red box follows it.
    void setTouchRect(const engine::Rect& rect);
    const engine::Rect& getTouchRect() const { return touchRect_; }
    /// On, shows the touch rect as a red box; off leaves a box already shown on screen.
    void setDebugMode(bool debug);
    /// Makes the red box when there is none and fits it to the touch rect.
    void initDebugLayer();

    void setAdjustPosOffset(float top, float bottom, float left, float right);
    /// Clamps the armature into the visible area as it is now (only with NeedAdjustPostion on); its touch
    /// handling never calls this, its owner does.
    void adjustPostion();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void longTouchCall(float elapsed);

protected:
    CGArmature() = default;

private:
    void send(TouchEventType type);
    bool inTouchRect(const engine::Touch* touch) const;

    bool needAdjustPostion_ = false;
    engine::Vec2 dragPoint_ = periphery::kNoDragPoint;
    bool dragAble_ = false;
    std::string data_;

    bool debug_ = false;
    engine::LayerColor* debugLayer_ = nullptr; // a child of the armature
    periphery::ClampOffsets offsets_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    engine::Rect touchRect_;
};
