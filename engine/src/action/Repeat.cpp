#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"

#include "ActionSupport.h"

namespace engine {

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action || times == 0) {
        ENGINE_LOG_WARN(detail::kActionTag, "Repeat: %s", action ? "times is 0" : "action is null");
        return nullptr;
    }
    return detail::createWith(new Repeat(), [&](Repeat* r) {
        if (!r->initWithDuration(action->getDuration() * static_cast<float>(times))) return false;
        r->inner_ = action;
        r->times_ = times;
        return true;
    });
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_) {
        innerStarted_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float time) {
    // Position in runs: 2.5 is half-way through the third run. Every run passed over is finished in turn.
    const double runs = time >= 1.0f ? static_cast<double>(times_) : static_cast<double>(time) * times_;
    const bool instant = inner_->getDuration() <= 0.0f;
    while (completed_ < times_ && target_) {
        if (!innerStarted_) {
            innerStarted_ = true;
            inner_->startWithTarget(target_);
            if (!target_) return;
        }
        if (instant || runs >= completed_ + 1.0) {
            inner_->update(1.0f);
            if (!target_) return;  // stopped from inside the inner action
            innerStarted_ = false;
            ++completed_;
            inner_->stop();
            continue;
        }
        inner_->update(static_cast<float>(runs - completed_));
        return;
    }
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(copy, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

// ---- RepeatForever ----

namespace {
// A very short inner action and a long frame could otherwise loop for a long time in one step.
constexpr int kMaxRunsPerStep = 1000;
} // namespace

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        ENGINE_LOG_WARN(detail::kActionTag, "RepeatForever: action is null");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->inner_ = action;
    return detail::autoreleased(repeat);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget()) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    for (int runs = 0; target_ && inner_->isDone() && runs < kMaxRunsPerStep; ++runs) {
        const float excess = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        if (!target_) return;
        inner_->startWithTarget(target_);
        if (excess <= 0.0f || inner_->getDuration() <= 0.0f) return;
        inner_->step(excess);
    }
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

} // namespace engine
