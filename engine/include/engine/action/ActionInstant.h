#pragma once

#include "engine/scene/Action.h"

namespace engine {

/// An action with no duration: its first step applies update(1) once and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

} // namespace engine
