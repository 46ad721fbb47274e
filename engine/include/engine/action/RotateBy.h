#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

/// Turns the target by an angle in clockwise degrees (negative turns anticlockwise; more than 360 spins).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    RotateBy* clone() const override;
    /// A RotateBy by the opposite angle.
    RotateBy* reverse() const override;

private:
    RotateBy() = default;
    float delta_ = 0.0f;
    float start_ = 0.0f;
};

} // namespace engine
