#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"
#include "engine/core/Color.h"

namespace engine {

/// Shifts the target's colour channels by signed amounts; each channel stays within 0..255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    TintBy* clone() const override;
    /// A TintBy by the opposite amounts.
    TintBy* reverse() const override;

private:
    TintBy() = default;
    int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
    Color3B from_;
};

} // namespace engine
