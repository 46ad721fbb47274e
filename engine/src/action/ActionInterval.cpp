#include "engine/action/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "ActionSupport.h"

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    if (!std::isfinite(duration) || duration < 0.0f) {
        ENGINE_LOG_WARN(detail::kActionTag, "duration %f is not a time; action not created",
                        static_cast<double>(duration));
        return false;
    }
    duration_ = duration;
    elapsed_ = 0.0;
    firstTick_ = true;
    return true;
}

bool ActionInterval::isDone() const { return !firstTick_ && elapsed_ >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    firstTick_ = true;
}

void ActionInterval::step(float dt) {
    // The first step counts from the start: the time since the previous frame passed while the action
    // was already queued.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0.0;
    }
    elapsed_ += std::max(dt, 0.0f);
    float t = 1.0f;
    if (duration_ > 0.0f) t = static_cast<float>(std::min(1.0, elapsed_ / duration_));
    update(t);
}

} // namespace engine
