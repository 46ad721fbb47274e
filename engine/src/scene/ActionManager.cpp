#include "engine/scene/ActionManager.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// Layout: one element per target, kept in the order targets first got an action, plus a map for lookup.
// While update() runs, nothing is erased: a removed action leaves a null slot and a removed target a dead
// element, so the indices the loop holds stay valid whatever the actions do to the manager. Empty slots
// and dead elements are swept once no update is running.
struct ActionManager::Impl {
    struct Element {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;
        std::size_t live = 0;
        bool paused = false;
        bool dead = false;
        bool hasHoles = false;
    };

    std::vector<std::unique_ptr<Element>> elements;
    std::unordered_map<const Node*, Element*> byTarget;
    std::size_t deadCount = 0;
    int updating = 0;

    Element* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    // Takes the action out of its slot; the caller stops and releases it.
    RefPtr<Action> detach(Element* e, std::size_t index) {
        RefPtr<Action> action = std::move(e->actions[index]);
        e->actions[index] = nullptr;
        --e->live;
        e->hasHoles = true;
        return action;
    }

    // Unlinks the element from the map and hands back its target and actions for the caller to stop and
    // release, after the bookkeeping is consistent (stopping runs user code that may call back in).
    void kill(Element* e, std::vector<RefPtr<Action>>& actions, RefPtr<Node>& target) {
        byTarget.erase(e->target.get());
        for (auto& slot : e->actions) {
            if (slot) actions.push_back(std::move(slot));
        }
        e->actions.clear();
        e->live = 0;
        e->dead = true;
        ++deadCount;
        target = std::move(e->target);
        e->target = nullptr;
    }

    void sweep() {
        if (updating > 0) return;
        for (auto& e : elements) {
            if (e->dead || !e->hasHoles) continue;
            auto& list = e->actions;
            std::vector<RefPtr<Action>> kept;
            kept.reserve(e->live);
            for (auto& slot : list) {
                if (slot) kept.push_back(std::move(slot));
            }
            list.swap(kept);
            e->hasHoles = false;
        }
        if (deadCount == 0) return;
        std::vector<std::unique_ptr<Element>> kept;
        kept.reserve(elements.size() - deadCount);
        for (auto& e : elements) {
            if (!e->dead) kept.push_back(std::move(e));
        }
        elements.swap(kept);
        deadCount = 0;
    }
};

namespace {

void stopAll(std::vector<RefPtr<Action>>& actions) {
    for (auto& action : actions) action->stop();
}

} // namespace

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_LOG_WARN("ActionManager", "addAction: %s is null; ignored", action ? "target" : "action");
        return;
    }
    if (action->getTarget()) {
        ENGINE_LOG_WARN("ActionManager", "addAction: the action is already running; ignored");
        return;
    }
    Impl::Element* e = impl_->find(target);
    if (!e) {
        impl_->elements.push_back(std::make_unique<Impl::Element>());
        e = impl_->elements.back().get();
        e->target = target;
        e->paused = paused;
        impl_->byTarget[target] = e;
    }
    e->actions.emplace_back(action);
    ++e->live;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Node* target = action->getOriginalTarget();
    Impl::Element* e = impl_->find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i].get() != action) continue;
        RefPtr<Action> removed = impl_->detach(e, i);
        RefPtr<Node> keep;
        std::vector<RefPtr<Action>> none;
        if (e->live == 0) impl_->kill(e, none, keep);
        impl_->sweep();
        removed->stop();
        return;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Impl::Element* e = impl_->find(target);
    if (!e || tag == Action::INVALID_TAG) return;
    for (std::size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            removeAction(e->actions[i].get());
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Impl::Element* e = impl_->find(target);
    if (!e || tag == Action::INVALID_TAG) return;
    std::vector<RefPtr<Action>> matching;
    for (auto& slot : e->actions) {
        if (slot && slot->getTag() == tag) matching.push_back(slot);
    }
    // Each removal stops an action, which may change the list; removeAction ignores ones already gone.
    for (auto& action : matching) removeAction(action.get());
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Impl::Element* e = impl_->find(target);
    if (!e) return;
    RefPtr<Node> keep;
    std::vector<RefPtr<Action>> actions;
    impl_->kill(e, actions, keep);
    impl_->sweep();
    stopAll(actions);
}

void ActionManager::removeAllActions() {
    // Declared first so that the targets outlive the actions being stopped and released.
    std::vector<RefPtr<Node>> targets;
    std::vector<RefPtr<Action>> actions;
    for (auto& e : impl_->elements) {
        if (e->dead) continue;
        targets.emplace_back();
        impl_->kill(e.get(), actions, targets.back());
    }
    impl_->sweep();
    stopAll(actions);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Impl::Element* e = impl_->find(target);
    if (!e || tag == Action::INVALID_TAG) return nullptr;
    for (const auto& slot : e->actions) {
        if (slot && slot->getTag() == tag) return slot.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Impl::Element* e = impl_->find(target);
    return e ? e->live : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t count = 0;
    for (const auto& e : impl_->elements) count += e->live;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Impl::Element* e = impl_->find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Impl::Element* e = impl_->find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    Impl& impl = *impl_;
    RefPtr<ActionManager> self(this);
    ++impl.updating;
    // Targets and actions added during this pass wait for the next one: they were not there when the
    // time `dt` passed.
    const std::size_t targetCount = impl.elements.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        Impl::Element* e = impl.elements[t].get();
        if (e->dead || e->paused) continue;
        RefPtr<Node> target = e->target;  // alive until this target's actions are done, even if removed
        const std::size_t actionCount = e->actions.size();
        for (std::size_t i = 0; i < actionCount && !e->dead && !e->paused; ++i) {
            RefPtr<Action> action = e->actions[i];
            if (!action) continue;
            action->step(dt);
            if (e->dead || e->actions[i] != action || !action->isDone()) continue;
            impl.detach(e, i);
            action->stop();
        }
    }
    for (std::size_t t = 0; t < targetCount; ++t) {
        Impl::Element* e = impl.elements[t].get();
        if (!e->dead && e->live == 0) {
            std::vector<RefPtr<Action>> none;
            RefPtr<Node> target;
            impl.kill(e, none, target);
        }
    }
    --impl.updating;
    impl.sweep();
}

} // namespace engine
