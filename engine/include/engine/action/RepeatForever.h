#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace engine {

/// Runs an action again and again and is never done; stop it by removing it. Time left over when a run
/// ends goes into the next run, so the rhythm does not drift with the frame rate. It has no duration and
/// so cannot go into a sequence.
class RepeatForever : public Action {
public:
    /// Null (and one log line) when `action` is null.
    static RepeatForever* create(ActionInterval* action);

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* clone() const override;
    /// Repeats the reversed action; null when it has no reverse.
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RepeatForever() = default;
    RefPtr<ActionInterval> inner_;
};

} // namespace engine
