#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

/// Multiplies the target's scale by a factor over the duration.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    ScaleBy* clone() const override;
    /// A ScaleBy by the inverse factors; null (and one log line) when a factor is 0.
    ScaleBy* reverse() const override;

private:
    ScaleBy() = default;
    float factorX_ = 1.0f, factorY_ = 1.0f;
    float startX_ = 1.0f, startY_ = 1.0f;
};

} // namespace engine
