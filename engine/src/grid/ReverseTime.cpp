/*
 * Runs another interval action backwards by handing it mirrored time: progress 0.25 here plays
 * 0.75 there. The wrapper takes its duration from the inner action and passes start and stop on to
 * it.
 */
#include "engine/grid/ReverseTime.h"

#include "engine/core/Log.h"

namespace engine {

ReverseTime* ReverseTime::create(ActionInterval* action) {
    if (!action) {
        ENGINE_LOG_WARN("action", "ReverseTime: action is null");
        return nullptr;
    }
    auto* reversed = new ReverseTime();
    reversed->inner_ = action;
    if (!reversed->initWithDuration(action->getDuration())) {
        reversed->release();
        return nullptr;
    }
    reversed->autorelease();
    return reversed;
}

ReverseTime::~ReverseTime() = default;

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ReverseTime::stop() {
    // An inner action that holds no target has nothing to stop.
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ReverseTime::update(float time) {
    if (target_) inner_->update(1.0f - time);
}

ReverseTime* ReverseTime::clone() const {
    ActionInterval* copy = inner_->clone();
    return copy ? create(copy) : nullptr;
}

ActionInterval* ReverseTime::reverse() const {
    // Reversing twice gives forward play again, so a copy of the inner action is enough.
    return inner_->clone();
}

} // namespace engine
