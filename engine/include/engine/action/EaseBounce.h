#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Curves that bounce like a dropped ball. Null (and one log line) for a null action.

/// Bounces at the start.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseBounceIn* clone() const override;
    /// An EaseBounceOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseBounceIn() = default;
};

/// Bounces at the end.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseBounceOut* clone() const override;
    /// An EaseBounceIn of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseBounceOut() = default;
};

/// Bounces at both ends.
class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);

    float easeTime(float time) const override;
    EaseBounceInOut* clone() const override;
    /// An EaseBounceInOut of the reversed action; null when it has no reverse.
    ActionEase* reverse() const override;

private:
    EaseBounceInOut() = default;
};

} // namespace engine
