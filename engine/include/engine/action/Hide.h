#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

/// Hides the target.
class Hide : public ActionInstant {
public:
    static Hide* create();

    void update(float time) override;
    Hide* clone() const override;
    /// A Show.
    ActionInstant* reverse() const override;

private:
    Hide() = default;
};

} // namespace engine
