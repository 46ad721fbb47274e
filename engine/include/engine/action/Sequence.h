#pragma once

#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"

namespace engine {

/// Runs actions one after another; its duration is the sum of theirs. Each action starts when the one
/// before it ends. However far a step jumps, every action in between is finished in order, so instant
/// actions inside run exactly once. Stopping the sequence stops only the action running at the time.
class Sequence : public ActionInterval {
public:
    /// Null (and one log line) when the list is empty.
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    /// `Sequence::create(a, b, c)`; null (and one log line) when any of them is null.
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return createWithList(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Sequence* createWithList(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    Sequence* clone() const override;
    /// The reversed actions in reverse order; null when one of them has no reverse.
    Sequence* reverse() const override;

    std::size_t getActionCount() const { return actions_.size(); }

private:
    Sequence() = default;
    bool initWithList(const std::vector<FiniteTimeAction*>& actions);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> ends_;  // each action's end, in seconds from the start of the sequence
    std::size_t current_ = 0;   // the first action that has not finished
    bool currentStarted_ = false;
};

} // namespace engine
