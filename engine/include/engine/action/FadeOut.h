#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

/// Fades the target to fully transparent (opacity 0).
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    /// A FadeIn of the same duration.
    FadeTo* reverse() const override;

private:
    FadeOut() = default;
};

} // namespace engine
