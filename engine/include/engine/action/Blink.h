#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

/// Hides and shows the target `times` times over the duration. When it ends or is stopped, the target
/// gets back the visibility it had when the blink started.
class Blink : public ActionInterval {
public:
    /// Null (and one log line) when `times` is 0.
    static Blink* create(float duration, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float time) override;
    Blink* clone() const override;
    /// A copy: blinking looks the same backwards.
    Blink* reverse() const override;

private:
    Blink() = default;
    unsigned int times_ = 1;
    bool originalVisible_ = true;
};

} // namespace engine
