#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Curves that overshoot by about 10% before settling (In: backs off first; Out: goes past the end). Null (and one log line) for a null action.

/// Pulls back below 0 before moving forward.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseBackIn* clone() const override;
    /// An EaseBackOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseBackIn() = default;
};

/// Goes past 1 before settling.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseBackOut* clone() const override;
    /// An EaseBackIn of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseBackOut() = default;
};

/// Pulls back at the start and overshoots at the end.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseBackInOut* clone() const override;
    /// An EaseBackInOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseBackInOut() = default;
};

} // namespace engine
