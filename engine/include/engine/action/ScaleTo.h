#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

/// Scales the target to a scale, where it ends exactly.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    ScaleTo* clone() const override;
    /// Null: the start is only known when it runs.
    ScaleTo* reverse() const override;

private:
    ScaleTo() = default;
    float startX_ = 1.0f, startY_ = 1.0f;
    float endX_ = 1.0f, endY_ = 1.0f;
};

} // namespace engine
