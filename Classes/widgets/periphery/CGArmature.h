#pragma once

#include <functional>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/core/RefPtr.h"
#include "widgets/periphery/detail/DragProperties.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class Touch;
} // namespace engine

/// An armature that answers touches inside a rectangle of its own coordinates: taps, long touches, moves
/// (while draggable) and releases go to its owner. Claimed touches are swallowed; its visibility plays no
/// part. A translucent red box can show the touch rect while it is tuned.
/// Dragging is off by default; only while it is on are moves followed and reported.
class CGArmature : public engine::Armature, public periphery::DragProperties {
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
    CGArmature();

private:
    void send(TouchEventType type);
    bool inTouchRect(const engine::Touch* touch) const;

    bool needAdjustPostion_ = false;

    bool debug_ = false;
    engine::LayerColor* debugLayer_ = nullptr; // a child of the armature
    periphery::ClampOffsets offsets_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    engine::Rect touchRect_;
};
