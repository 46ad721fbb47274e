#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Power curves: t^rate and its mirror images. Null (and one log line) for a null action or a rate <= 0.

/// Starts slowly: t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);

    float easeTime(float time) const override;
    EaseIn* clone() const override;
    /// An EaseOut of the reversed action with the same rate; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseIn() = default;
};

/// Ends slowly: t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);

    float easeTime(float time) const override;
    EaseOut* clone() const override;
    /// An EaseIn of the reversed action with the same rate; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseOut() = default;
};

/// Starts and ends slowly, with the power curve on each half.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

    float easeTime(float time) const override;
    EaseInOut* clone() const override;
    /// An EaseInOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseInOut() = default;
};

} // namespace engine
