#pragma once

#include <functional>

#include "engine/core/RefPtr.h"
#include "engine/draw/LayerColor.h"

namespace engine {
class EventListenerTouchOneByOne;
}

/// A colour layer over the visible area that hears every touch beginning while it is on stage, logs it
/// and tells its owner. It does not swallow: the touch still reaches the nodes below.
class MaskTouchLayer : public engine::LayerColor {
public:
    std::function<void()> touchCallback;

    /// Autoreleased, or null.
    static MaskTouchLayer* create(const engine::Color4B& color);

    ~MaskTouchLayer() override;
    virtual bool init(const engine::Color4B& color);
    using engine::LayerColor::init;

protected:
    MaskTouchLayer();

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};
