#pragma once

#include <functional>

#include "engine/core/RefPtr.h"
#include "engine/draw/LayerColor.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
class Event;
} // namespace engine

/// A full-screen modal colour layer: while visible it claims and swallows every touch, so nothing beneath
/// receives one. It can scale or slide itself in and out.
class PopLayer : public engine::LayerColor {
public:
    /// Autoreleased, or null when initialisation fails.
    static PopLayer* create(const engine::Color4B& color);

    ~PopLayer() override;

    void onEnter() override;
    void onExit() override;
    /// The colour layer of `color` over the visible size, centred, with its swallowing touch listener.
    virtual bool init(const engine::Color4B& color);

    /// Claims the touch while the layer is visible; runs the touch callback first when set.
    bool touchBegan(engine::Touch* touch, engine::Event* event);

    /// Scales from 0 to 1 over `duration` seconds at the screen centre.
    void showWithScale(float duration);
    /// Scales to 0, then hides and removes itself.
    void HideWithScale(float duration);
    /// Slides up from below the screen until it covers it; ignored while a slide is in and not yet out.
    void showWithMove(float duration);
    /// Slides down off the screen, then hides and removes itself.
    void HideWithMove(float duration);

    void setTouchCallback(std::function<void(PopLayer*)> callback) { touchCallback_ = std::move(callback); }

protected:
    PopLayer() = default;

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    engine::Size size_;
    bool maySlideIn_ = true;
    std::function<void(PopLayer*)> touchCallback_;
};
