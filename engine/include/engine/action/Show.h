#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

/// Shows the target.
class Show : public ActionInstant {
public:
    static Show* create();

    void update(float time) override;
    Show* clone() const override;
    /// A Hide.
    ActionInstant* reverse() const override;

private:
    Show() = default;
};

} // namespace engine
