#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

/// Waits; used to space out the actions of a sequence.
class DelayTime : public ActionInterval {
public:
    /// Null (and one log line) for a negative duration.
    static DelayTime* create(float duration);

    void update(float time) override;
    DelayTime* clone() const override;
    /// A delay of the same length.
    DelayTime* reverse() const override;

private:
    DelayTime() = default;
};

} // namespace engine
