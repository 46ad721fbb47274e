#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/draw/LayerColor.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

/// An invisible rectangular hot spot: it reports the touches that begin in its box to its callback and does
/// not swallow them, so what lies beneath (the map's scroll view) still drags.
///
/// A touch is claimed when it begins inside the bounding box (in the parent's coordinates); moves and
/// cancels of a claimed touch are reported as they come, its end only when the finger lifts inside the box.
class TouchLayer : public engine::LayerColor {
public:
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3 };
    using TouchEventCallback = std::function<void(TouchLayer* layer, TouchEventType type)>;

    /// Autoreleased, or null when `init` fails.
    static TouchLayer* create(const engine::Size& size, const engine::Color4B& color);

    ~TouchLayer() override;

    /// A colour layer of `size`, anchored at its centre (the anchor counts for its position), with a touch
    /// listener at the layer's scene-graph priority.
    virtual bool init(const engine::Size& size, const engine::Color4B& color);
    /// A free text for the owner; nothing reads it.
    virtual const std::string& getData() const { return data_; }
    virtual void setData(const std::string& data) { data_ = data; }

    /// May be empty.
    void setTouchEventCallBack(TouchEventCallback callback) { callback_ = std::move(callback); }

    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCanceled(engine::Touch* touch, engine::Event* event);

protected:
    TouchLayer() = default;

private:
    bool contains(const engine::Touch* touch) const;
    void report(TouchEventType type);

    std::string data_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    TouchEventCallback callback_;
};
