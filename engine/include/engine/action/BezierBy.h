#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/BezierConfig.h"

namespace engine {

/// Moves the target along a cubic curve whose points are offsets from its start. Offsets add up with
/// other movement, as with MoveBy.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    BezierBy* clone() const override;
    /// The same curve walked back to the start.
    BezierBy* reverse() const override;

private:
    BezierBy() = default;
    BezierConfig config_;
    Vec2 start_;
    Vec2 previous_;
};

} // namespace engine
