#include "engine/action/TargetedAction.h"

#include "ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    if (!target || !action) {
        ENGINE_LOG_WARN(detail::kActionTag, "TargetedAction: %s is null", target ? "action" : "target");
        return nullptr;
    }
    return detail::createWith(new TargetedAction(), [&](TargetedAction* a) {
        a->forced_ = target;
        a->inner_ = action;
        return a->initWithDuration(action->getDuration());
    });
}

TargetedAction::~TargetedAction() = default;

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(forced_.get());
}

void TargetedAction::stop() {
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float time) {
    if (target_) inner_->update(time);
}

TargetedAction* TargetedAction::clone() const {
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(forced_.get(), copy) : nullptr;
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(forced_.get(), back) : nullptr;
}

} // namespace engine
