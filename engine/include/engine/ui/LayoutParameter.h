#pragma once

#include "engine/core/Ref.h"

namespace engine::ui {

/// Space kept around a widget by its parent's layout pass, in points.
struct Margin {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr Margin() = default;
    constexpr Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    bool operator==(const Margin& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Margin& o) const { return !(*this == o); }
};

/// How a widget wants to be placed by a VERTICAL, HORIZONTAL or RELATIVE Layout (ABSOLUTE layouts ignore it).
/// The plain parameter carries margins only; LinearLayoutParameter and RelativeLayoutParameter add gravity
/// and alignment.
class LayoutParameter : public Ref {
public:
    enum class Type { NONE, LINEAR, RELATIVE };

    static LayoutParameter* create();

    void setMargin(const Margin& margin) { margin_ = margin; }
    const Margin& getMargin() const { return margin_; }
    Type getLayoutType() const { return type_; }
    /// A new autoreleased copy.
    virtual LayoutParameter* clone() const;

protected:
    explicit LayoutParameter(Type type = Type::NONE) : type_(type) {}

    Margin margin_;
    Type type_;
};

} // namespace engine::ui
