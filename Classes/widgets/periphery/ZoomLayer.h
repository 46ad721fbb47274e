#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/draw/LayerColor.h"

namespace engine {
class Event;
class EventListenerTouchAllAtOnce;
class Touch;
} // namespace engine

/// A viewport of the content node's size around that node: one finger pans it, two zoom it between 1x and
/// 4x about their midpoint, and the content always covers the viewport, so no edge of it ever shows.
///
/// It hears all touches at once at fixed priority 1 (after the scene's own listeners), for as long as it
/// lives. While touches are down and none has moved yet, the content's user data holds the value 1.
class ZoomLayer : public engine::LayerColor {
public:
    static constexpr float kMinScale = 1.0f;
    static constexpr float kMaxScale = 4.0f;

    /// Autoreleased, or null when `content` is null.
    static ZoomLayer* create(engine::Node* content);

    ~ZoomLayer() override;
    /// Takes the content's size, makes it a child anchored at its lower left, and starts listening.
    virtual bool init(engine::Node* content);
    using engine::LayerColor::init;

    engine::Node* getContent() const { return content_; }
    /// Where the content's lower-left corner is in the layer's space, as panning and zooming track it.
    const engine::Vec2& getContentOrigin() const { return contentOrigin_; }

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);

protected:
    ZoomLayer();

private:
    void pan(const engine::Touch* touch);
    void pinch(const engine::Touch* first, const engine::Touch* second);

    engine::Node* content_ = nullptr; // a child of the layer
    engine::Vec2 contentOrigin_;
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> listener_;
};
