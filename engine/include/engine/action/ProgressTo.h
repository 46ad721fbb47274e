#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class ProgressTarget;

/// Moves a ProgressTarget's percentage from its current value to `percentage`; other targets get one log
/// line when it starts and are left alone.
class ProgressTo : public ActionInterval {
public:
    /// Null (and one log line) when `percentage` is outside 0..100.
    static ProgressTo* create(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    ProgressTo* clone() const override;
    /// Null: the start is only known when it runs.
    ProgressTo* reverse() const override;

private:
    ProgressTo() = default;
    float from_ = 0.0f;
    float to_ = 0.0f;
    ProgressTarget* progress_ = nullptr;
};

} // namespace engine
