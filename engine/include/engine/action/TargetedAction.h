#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

/// Runs an action on another node than the one it is run on, for example inside a sequence of the parent.
/// It keeps a reference to that node.
class TargetedAction : public ActionInterval {
public:
    /// Null (and one log line) when `target` or `action` is null.
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    ~TargetedAction() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    TargetedAction* clone() const override;
    /// The reversed action on the same node; null when it has no reverse.
    TargetedAction* reverse() const override;

    Node* getForcedTarget() const { return forced_.get(); }

private:
    TargetedAction() = default;
    RefPtr<Node> forced_;
    RefPtr<FiniteTimeAction> inner_;
};

} // namespace engine
