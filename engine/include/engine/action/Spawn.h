#pragma once

#include <vector>

#include "engine/action/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"

namespace engine {

/// Runs actions side by side, all starting together; its duration is the longest of theirs. Each action
/// is finished (and stopped) when its own time is up, so instant actions inside run once.
class Spawn : public ActionInterval {
public:
    /// Null (and one log line) when the list is empty.
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    /// `Spawn::create(a, b, c)`; null (and one log line) when any of them is null.
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return createWithList(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Spawn* createWithList(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    Spawn* clone() const override;
    /// The reversed actions, each delayed so that all of them end together; null when one has no reverse.
    Spawn* reverse() const override;

private:
    Spawn() = default;
    bool initWithList(const std::vector<FiniteTimeAction*>& actions);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<char> running_;  // started and not yet finished
};

} // namespace engine
