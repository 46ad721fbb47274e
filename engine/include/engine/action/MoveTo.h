#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/core/Vec2.h"

namespace engine {

/// Moves the target in a straight line to a position, where it ends exactly.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    MoveTo* clone() const override;
    /// Null: the start is only known when it runs.
    MoveTo* reverse() const override;

private:
    MoveTo() = default;
    Vec2 start_;
    Vec2 end_;
};

} // namespace engine
