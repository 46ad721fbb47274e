#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Ref.h"

namespace engine {

class Action;
class Node;

/// Steps every running action once per frame. It retains each action and its target while the action
/// runs; actions of a paused target wait. Adding or removing actions from inside an action's step is safe.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    /// Starts `action` on `target` (paused when the target is not on stage).
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    /// The first running action of `target` with `tag`, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
