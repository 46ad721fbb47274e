#pragma once

#include "engine/scene/Action.h"

namespace engine {

/// An action that runs for a set number of seconds: each step advances its elapsed time and applies the
/// state at elapsed / duration (clamped to 0..1). It is done once the elapsed time reaches the duration;
/// a duration of 0 finishes on its first step with update(1).
class ActionInterval : public FiniteTimeAction {
public:
    float getElapsed() const { return static_cast<float>(elapsed_); }
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    ActionInterval() = default;
    /// False (and one log line) for a negative or non-finite duration.
    bool initWithDuration(float duration);

    // Summed in double so that n steps of 1/n second reach exactly one second.
    double elapsed_ = 0.0;
    bool firstTick_ = true;
};

} // namespace engine
