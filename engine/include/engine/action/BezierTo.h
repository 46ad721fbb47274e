#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/BezierConfig.h"

namespace engine {

/// Moves the target along a cubic curve through absolute points, ending exactly at its end.
class BezierTo : public ActionInterval {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    BezierTo* clone() const override;
    /// Null: the start is only known when it runs.
    BezierTo* reverse() const override;

private:
    BezierTo() = default;
    BezierConfig config_;
    Vec2 start_;
};

} // namespace engine
