#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/Vec2.h"

namespace engine {

/// Moves the target by an offset. Offsets add up: two MoveBy running together, or a MoveBy while
/// something else moves the node, move it by the sum.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    MoveBy* clone() const override;
    /// A MoveBy by the opposite offset.
    MoveBy* reverse() const override;

private:
    MoveBy() = default;
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

} // namespace engine
