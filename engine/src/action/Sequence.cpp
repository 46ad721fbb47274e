#include "engine/action/Sequence.h"

#include "ActionSupport.h"

namespace engine {

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) { return createWithList(actions.data()); }

Sequence* Sequence::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    return detail::createWith(new Sequence(), [&](Sequence* s) { return s->initWithList(actions); });
}

bool Sequence::initWithList(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        ENGINE_LOG_WARN(detail::kActionTag, "Sequence: no actions");
        return false;
    }
    double total = 0.0;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) {
            ENGINE_LOG_WARN(detail::kActionTag, "Sequence: action %zu is null", i);
            return false;
        }
        total += actions[i]->getDuration();
    }
    if (!initWithDuration(static_cast<float>(total))) return false;
    actions_.assign(actions.begin(), actions.end());
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ends_.clear();
    double end = 0.0;
    for (const auto& action : actions_) {
        end += action->getDuration();
        ends_.push_back(end);
    }
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

void Sequence::update(float time) {
    // An action's update or stop may run code that stops this sequence (a callback removing the node);
    // target_ turns null then and nothing more may run.
    const double now = static_cast<double>(time) * duration_;
    const bool finishing = time >= 1.0f;
    while (current_ < actions_.size() && target_) {
        FiniteTimeAction* action = actions_[current_].get();
        const double begin = current_ == 0 ? 0.0 : ends_[current_ - 1];
        const double end = ends_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            action->startWithTarget(target_);
            if (!target_) return;
        }
        if (finishing || now >= end || end <= begin) {
            action->update(1.0f);
            if (!target_) return;
            currentStarted_ = false;
            ++current_;
            action->stop();
            continue;
        }
        action->update(static_cast<float>((now - begin) / (end - begin)));
        return;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions_) {
        FiniteTimeAction* copy = action->clone();
        if (!copy) return nullptr;
        copies.push_back(copy);
    }
    return createWithList(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back) return nullptr;  // the action without a reverse has said so
        reversed.push_back(back);
    }
    return createWithList(reversed);
}

} // namespace engine
