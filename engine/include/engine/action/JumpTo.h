#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/Vec2.h"

namespace engine {

/// Hops the target to a position in `jumps` hops of `height` points, ending exactly there.
class JumpTo : public ActionInterval {
public:
    /// Null (and one log line) when `jumps` is negative.
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    JumpTo* clone() const override;
    /// Null: the start is only known when it runs.
    JumpTo* reverse() const override;

private:
    JumpTo() = default;
    Vec2 end_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 start_;
};

} // namespace engine
