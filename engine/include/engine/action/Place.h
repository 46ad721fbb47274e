#pragma once

#include "engine/action/ActionInstant.h"
#include "engine/core/Vec2.h"

namespace engine {

/// Puts the target at a position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);

    void update(float time) override;
    Place* clone() const override;
    /// A copy.
    Place* reverse() const override;

private:
    Place() = default;
    Vec2 position_;
};

} // namespace engine
