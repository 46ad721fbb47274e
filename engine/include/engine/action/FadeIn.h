#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

/// Fades the target to fully opaque (opacity 255).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    /// A FadeOut of the same duration.
    FadeTo* reverse() const override;

private:
    FadeIn() = default;
};

} // namespace engine
