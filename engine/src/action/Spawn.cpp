#include "engine/action/Spawn.h"

#include <algorithm>

#include "ActionSupport.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"

namespace engine {

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) { return createWithList(actions.data()); }

Spawn* Spawn::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    return detail::createWith(new Spawn(), [&](Spawn* s) { return s->initWithList(actions); });
}

bool Spawn::initWithList(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        ENGINE_LOG_WARN(detail::kActionTag, "Spawn: no actions");
        return false;
    }
    float longest = 0.0f;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) {
            ENGINE_LOG_WARN(detail::kActionTag, "Spawn: action %zu is null", i);
            return false;
        }
        // One object cannot run twice at the same time.
        if (std::find(actions.begin(), actions.begin() + static_cast<long>(i), actions[i]) !=
            actions.begin() + static_cast<long>(i)) {
            ENGINE_LOG_WARN(detail::kActionTag, "Spawn: action %zu appears twice", i);
            return false;
        }
        longest = std::max(longest, actions[i]->getDuration());
    }
    if (!initWithDuration(longest)) return false;
    actions_.assign(actions.begin(), actions.end());
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    running_.assign(actions_.size(), 0);
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        running_[i] = 1;
        actions_[i]->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (!running_[i]) continue;
        running_[i] = 0;
        actions_[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float time) {
    const double now = static_cast<double>(time) * duration_;
    const bool finishing = time >= 1.0f;
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (!running_[i]) continue;
        FiniteTimeAction* action = actions_[i].get();
        const double length = action->getDuration();
        if (finishing || length <= 0.0 || now >= length) {
            action->update(1.0f);
            if (!target_) return;  // stopped from inside the action
            running_[i] = 0;
            action->stop();
        } else {
            action->update(static_cast<float>(now / length));
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions_) {
        FiniteTimeAction* copy = action->clone();
        if (!copy) return nullptr;
        copies.push_back(copy);
    }
    return createWithList(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : actions_) {
        FiniteTimeAction* back = action->reverse();
        if (!back) return nullptr;  // the action without a reverse has said so
        const float wait = duration_ - action->getDuration();
        if (wait > 0.0f) back = Sequence::create(DelayTime::create(wait), back);
        reversed.push_back(back);
    }
    return createWithList(reversed);
}

} // namespace engine
