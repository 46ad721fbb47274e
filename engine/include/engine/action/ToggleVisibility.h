#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

/// Flips the target's visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();

    void update(float time) override;
    ToggleVisibility* clone() const override;
    /// A copy: toggling twice restores the visibility.
    ToggleVisibility* reverse() const override;

private:
    ToggleVisibility() = default;
};

} // namespace engine
