#pragma once

#include <functional>
#include <string>

#include "engine/draw/LayerColor.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

/// A coloured box with a caption that calls back when a touch that began on it ends on it. Stands in for
/// the layout buttons of screens whose art is not built yet; it swallows the touches it claims.
class PlaceholderButton : public engine::LayerColor {
public:
    static constexpr float kWidth = 240.0f;
    static constexpr float kHeight = 80.0f;

    /// A button named `name` with its lower-left corner at `origin`; autoreleased, or null.
    static PlaceholderButton* create(const std::string& name, const std::string& caption,
                                     const engine::Vec2& origin, std::function<void()> onClick);

    bool initWithCaption(const std::string& name, const std::string& caption, const engine::Vec2& origin,
                         std::function<void()> onClick);

protected:
    PlaceholderButton() = default;

private:
    bool hits(const engine::Touch* touch) const;

    std::function<void()> onClick_;
};
