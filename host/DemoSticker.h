#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Touch;
}

namespace host {

/// The demo's sticker: a picture that one finger drags and two fingers pinch (0.3 to 3 times) and turn
/// about the point between them, so the window's finger gestures can be tried before any game screen uses
/// them. The first finger must land on it; a second is claimed wherever it lands; a third is left alone.
/// Each finished two-finger gesture logs one line under "demo".
class DemoSticker : public engine::Node {
public:
    static constexpr float kMinScale = 0.3f;
    static constexpr float kMaxScale = 3.0f;

    /// A sticker showing `picture`, or a plain box when it cannot be loaded; anchored at its centre.
    static DemoSticker* create(const std::string& picture);
    bool initWithPicture(const std::string& picture);

    /// What the picture is drawn by (the demo bobs it without moving the sticker).
    engine::Node* getPicture() const { return picture_; }
    std::size_t heldTouchCount() const { return held_.size(); }

private:
    DemoSticker() = default;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    /// Where the gesture starts from now that `held_` changed.
    void startGesture();
    engine::Vec2 inParent(const engine::Vec2& world) const;

    engine::Node* picture_ = nullptr;
    std::vector<engine::RefPtr<engine::Touch>> held_;
    bool turned_ = false;
    float startScale_ = 1.0f;
    float startRotation_ = 0.0f;
    float startDistance_ = 0.0f;
    float startAngle_ = 0.0f;
    engine::Vec2 startPosition_;
    engine::Vec2 startMiddle_;
};

} // namespace host
