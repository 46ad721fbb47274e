#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/Vec2.h"

namespace engine {

/// Moves the target by an offset in `jumps` hops of `height` points (parabolas above the straight path).
/// Offsets add up with other movement, as with MoveBy.
class JumpBy : public ActionInterval {
public:
    /// Null (and one log line) when `jumps` is negative.
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    JumpBy* clone() const override;
    /// The same hops back to the start.
    JumpBy* reverse() const override;

private:
    JumpBy() = default;
    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

} // namespace engine
