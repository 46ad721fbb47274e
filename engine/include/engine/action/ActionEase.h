#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

/// Runs an inner action with its time bent by a curve: the inner action sees easeTime(t) instead of t.
/// Every curve maps 0 to 0 and 1 to 1; some overshoot in between.
class ActionEase : public ActionInterval {
public:
    /// The curve: eased time for `time` in 0..1.
    virtual float easeTime(float time) const = 0;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    ActionEase() = default;
    /// False (and one log line) when `action` is null.
    bool initWithAction(ActionInterval* action);

    RefPtr<ActionInterval> inner_;
};

/// An ease with a rate (the power of its curve).
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return rate_; }

protected:
    EaseRateAction() = default;
    /// False (and one log line) when `action` is null or `rate` is not positive.
    bool initWithAction(ActionInterval* action, float rate);

    float rate_ = 2.0f;
};

} // namespace engine
