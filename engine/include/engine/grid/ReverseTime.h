#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

/// Plays an interval action backwards: its state at time t is the inner action's state at 1 - t. The
/// inner action is started and stopped with it, on the same target.
class ReverseTime : public ActionInterval {
public:
    /// Null (and one log line) when `action` is null.
    static ReverseTime* create(ActionInterval* action);
    ~ReverseTime() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    ReverseTime* clone() const override;
    /// A copy of the inner action, played forwards.
    ActionInterval* reverse() const override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    ReverseTime() = default;
    RefPtr<ActionInterval> inner_;
};

} // namespace engine
