#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

/// Removes the target from its parent, with cleanup (which stops the target's actions, this one's
/// sequence included).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();

    void update(float time) override;
    RemoveSelf* clone() const override;
    /// A copy.
    RemoveSelf* reverse() const override;

private:
    RemoveSelf() = default;
};

} // namespace engine
