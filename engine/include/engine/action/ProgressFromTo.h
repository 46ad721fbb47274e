#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class ProgressTarget;

/// Moves a ProgressTarget's percentage from one value to another; other targets get one log line when it
/// starts and are left alone.
class ProgressFromTo : public ActionInterval {
public:
    /// Null (and one log line) when a percentage is outside 0..100.
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    ProgressFromTo* clone() const override;
    /// From `to` back to `from`.
    ProgressFromTo* reverse() const override;

private:
    ProgressFromTo() = default;
    float from_ = 0.0f;
    float to_ = 0.0f;
    ProgressTarget* progress_ = nullptr;
};

} // namespace engine
