#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something that changes a node over time. The action manager starts it on a target, steps it every
/// frame until it is done, then stops it and drops it.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// A fresh copy that has not started.
    virtual Action* clone() const = 0;
    /// The action that undoes this one, not started; null when there is none.
    virtual Action* reverse() const = 0;

    virtual bool isDone() const { return true; }
    /// Called once before the first step.
    virtual void startWithTarget(Node* target);
    /// Called once when the action ends or is removed; the target is cleared afterwards.
    virtual void stop();
    /// Advances by `dt` seconds.
    virtual void step(float dt);
    /// Applies the state at `time`, from 0 (start) to 1 (end).
    virtual void update(float time);

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setOriginalTarget(Node* target) { originalTarget_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

/// An action with a known duration in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    FiniteTimeAction() = default;
    float duration_ = 0.0f;
};

} // namespace engine
