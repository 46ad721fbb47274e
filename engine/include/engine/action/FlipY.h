#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

/// Mirrors (or unmirrors) a Flippable target on the Y axis; other targets get one log line.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);

    void update(float time) override;
    FlipY* clone() const override;
    /// The opposite flip.
    FlipY* reverse() const override;

private:
    FlipY() = default;
    bool flipped_ = false;
};

} // namespace engine
