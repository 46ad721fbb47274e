#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Curves that wobble like a spring; `period` is the length of one wobble in units of the duration.
// Null (and one log line) for a null action or a period <= 0.

/// Base of the elastic curves: holds the period.
class EaseElastic : public ActionEase {
public:
    float getPeriod() const { return period_; }

protected:
    EaseElastic() = default;
    bool initWithAction(ActionInterval* action, float period);

    float period_ = 0.3f;
};

/// Wobbles around the start, growing, then snaps to the end.
class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);

    float easeTime(float time) const override;
    EaseElasticIn* clone() const override;
    /// An EaseElasticOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseElasticIn() = default;
};

/// Shoots to the end and wobbles around it, settling.
class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);

    float easeTime(float time) const override;
    EaseElasticOut* clone() const override;
    /// An EaseElasticIn of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseElasticOut() = default;
};

/// Wobbles at both ends (the usual period is 0.45 here).
class EaseElasticInOut : public EaseElastic {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.45f);

    float easeTime(float time) const override;
    EaseElasticInOut* clone() const override;
    /// An EaseElasticInOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseElasticInOut() = default;
};

} // namespace engine
