#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

/// Runs an action a number of times in a row; each run restarts it from the target's state at that time.
class Repeat : public ActionInterval {
public:
    /// Null (and one log line) when `action` is null or `times` is 0.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    Repeat* clone() const override;
    /// Repeats the reversed action; null when it has no reverse.
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned int getTimes() const { return times_; }

private:
    Repeat() = default;

    RefPtr<FiniteTimeAction> inner_;
    unsigned int times_ = 1;
    unsigned int completed_ = 0;
    bool innerStarted_ = false;
};

} // namespace engine
