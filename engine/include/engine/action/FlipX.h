#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

/// Mirrors (or unmirrors) a Flippable target on the X axis; other targets get one log line.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);

    void update(float time) override;
    FlipX* clone() const override;
    /// The opposite flip.
    FlipX* reverse() const override;

private:
    FlipX() = default;
    bool flipped_ = false;
};

} // namespace engine
