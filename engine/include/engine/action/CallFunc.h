#pragma once

#include <functional>

#include "engine/action/ActionInstant.h"

namespace engine {

/// Calls a function once when it runs.
class CallFunc : public ActionInstant {
public:
    /// Null (and one log line) when `fn` is empty.
    static CallFunc* create(std::function<void()> fn);

    void update(float time) override;
    CallFunc* clone() const override;
    /// A copy: calling back has no opposite.
    CallFunc* reverse() const override;

private:
    CallFunc() = default;
    std::function<void()> fn_;
};

/// Calls a function with the action's target once when it runs.
class CallFuncN : public ActionInstant {
public:
    /// Null (and one log line) when `fn` is empty.
    static CallFuncN* create(std::function<void(Node*)> fn);

    void update(float time) override;
    CallFuncN* clone() const override;
    /// A copy: calling back has no opposite.
    CallFuncN* reverse() const override;

private:
    CallFuncN() = default;
    std::function<void(Node*)> fn_;
};

} // namespace engine
