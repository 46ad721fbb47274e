#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"
#include "engine/core/Color.h"

namespace engine {

/// Changes the target's colour to a value, where it ends exactly.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float time) override;
    TintTo* clone() const override;
    /// Null: the start is only known when it runs.
    TintTo* reverse() const override;

private:
    TintTo() = default;
    Color3B from_;
    Color3B to_;
};

} // namespace engine
