#pragma once

#include <string>

#include "engine/ui/LayoutParameter.h"

namespace engine::ui {

/// Placement in a RELATIVE Layout: against the parent's edges (PARENT_*, CENTER_IN_PARENT), or next to the
/// sibling whose parameter carries the relative name given by `setRelativeToWidgetName` (LOCATION_*).
/// Margins push the widget away from the edge or the sibling it is placed against. An unknown sibling name
/// places the widget as NONE: it keeps its position.
class RelativeLayoutParameter : public LayoutParameter {
public:
    enum class RelativeAlign {
        NONE,
        PARENT_TOP_LEFT,
        PARENT_TOP_CENTER_HORIZONTAL,
        PARENT_TOP_RIGHT,
        PARENT_LEFT_CENTER_VERTICAL,
        CENTER_IN_PARENT,
        PARENT_RIGHT_CENTER_VERTICAL,
        PARENT_LEFT_BOTTOM,
        PARENT_BOTTOM_CENTER_HORIZONTAL,
        PARENT_RIGHT_BOTTOM,
        LOCATION_ABOVE_LEFTALIGN,
        LOCATION_ABOVE_CENTER,
        LOCATION_ABOVE_RIGHTALIGN,
        LOCATION_LEFT_OF_TOPALIGN,
        LOCATION_LEFT_OF_CENTER,
        LOCATION_LEFT_OF_BOTTOMALIGN,
        LOCATION_RIGHT_OF_TOPALIGN,
        LOCATION_RIGHT_OF_CENTER,
        LOCATION_RIGHT_OF_BOTTOMALIGN,
        LOCATION_BELOW_LEFTALIGN,
        LOCATION_BELOW_CENTER,
        LOCATION_BELOW_RIGHTALIGN,
    };

    static RelativeLayoutParameter* create();

    void setAlign(RelativeAlign align) { align_ = align; }
    RelativeAlign getAlign() const { return align_; }
    /// The name other widgets of the same layout use to place themselves next to this one.
    void setRelativeName(const std::string& name) { relativeName_ = name; }
    const std::string& getRelativeName() const { return relativeName_; }
    /// The relative name of the sibling a LOCATION_* alignment refers to.
    void setRelativeToWidgetName(const std::string& name) { relativeToName_ = name; }
    const std::string& getRelativeToWidgetName() const { return relativeToName_; }
    LayoutParameter* clone() const override;

protected:
    RelativeLayoutParameter() : LayoutParameter(Type::RELATIVE) {}

    RelativeAlign align_ = RelativeAlign::NONE;
    std::string relativeName_;
    std::string relativeToName_;
};

} // namespace engine::ui
