#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

/// Turns the target to an angle (clockwise degrees) the short way round, ending exactly at that angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    RotateTo* clone() const override;
    /// Null: the start is only known when it runs.
    RotateTo* reverse() const override;

private:
    RotateTo() = default;
    float end_ = 0.0f;
    float start_ = 0.0f;
    float turn_ = 0.0f;  // signed, at most half a turn
};

} // namespace engine
