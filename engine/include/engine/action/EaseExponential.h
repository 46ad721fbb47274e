#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Exponential curves (powers of 2^10). Null (and one log line) for a null action.

/// 2^(10 (t - 1)), 0 at 0.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseExponentialIn* clone() const override;
    /// An EaseExponentialOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseExponentialIn() = default;
};

/// 1 - 2^(-10 t), 1 at 1.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseExponentialOut* clone() const override;
    /// An EaseExponentialIn of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseExponentialOut() = default;
};

/// The In curve on the first half, the Out curve on the second.
class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseExponentialInOut* clone() const override;
    /// An EaseExponentialInOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseExponentialInOut() = default;
};

} // namespace engine
