#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace engine {

/// Changes the target's opacity to a value (0 transparent, 255 opaque), where it ends exactly.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    FadeTo* clone() const override;
    /// Null: the start is only known when it runs.
    FadeTo* reverse() const override;

protected:
    FadeTo() = default;
    bool initWithDuration(float duration, uint8_t opacity);

    uint8_t from_ = 255;
    uint8_t to_ = 255;
};

} // namespace engine
