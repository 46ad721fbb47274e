#pragma once

#include "engine/ui/LayoutParameter.h"

namespace engine::ui {

/// Placement in a VERTICAL or HORIZONTAL Layout: margins, plus the side of the cross axis the widget keeps
/// to. A vertical layout reads LEFT, RIGHT and CENTER_HORIZONTAL (anything else: left); a horizontal one
/// reads TOP, BOTTOM and CENTER_VERTICAL (anything else: top).
class LinearLayoutParameter : public LayoutParameter {
public:
    enum class LinearGravity { NONE, LEFT, TOP, RIGHT, BOTTOM, CENTER_VERTICAL, CENTER_HORIZONTAL };

    static LinearLayoutParameter* create();

    void setGravity(LinearGravity gravity) { gravity_ = gravity; }
    LinearGravity getGravity() const { return gravity_; }
    LayoutParameter* clone() const override;

protected:
    LinearLayoutParameter() : LayoutParameter(Type::LINEAR) {}

    LinearGravity gravity_ = LinearGravity::NONE;
};

} // namespace engine::ui
