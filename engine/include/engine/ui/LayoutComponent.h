#pragma once

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace engine::ui {

/// How one node follows its parent's size in the layout pass (Helper::doLayout, and any widget whose size
/// changes). Attach it to any node, widget or not, with `bindLayoutComponent`.
///
/// The model, per axis (x shown; y is the same with BOTTOM / TOP and the bottom / top margins):
/// - Size: with stretch on, width = parent width - left margin - right margin (not below 0); else with the
///   percent width on, width = percent x parent width; else the width is left alone.
/// - Position, by the horizontal edge:
///   - LEFT: the node's box keeps `leftMargin` from the parent's left side;
///   - RIGHT: the box keeps `rightMargin` from the parent's right side;
///   - CENTER: the box is centred in the parent;
///   - NONE: with the percent x on, the anchor point sits at percent x parent width; else x is left alone.
///   With stretch on, the box spans from the left margin to the right margin whatever the edge.
/// "Box" is the content size times the scale, placed by the anchor point (or its origin for nodes that
/// ignore the anchor for placement); rotation is not taken into account. Percentages are fractions (0.5 is
/// the middle). A loader maps its fields one to one: edges, the four margins, the percent flags and values,
/// the stretch flags; `captureMargins` derives margins and percentages from a design-time placement.
class LayoutComponent : public Component {
public:
    enum class HorizontalEdge { NONE, LEFT, RIGHT, CENTER };
    enum class VerticalEdge { NONE, BOTTOM, TOP, CENTER };

    /// The component name on the node.
    static constexpr const char* kComponentName = "__ui_layout";

    static LayoutComponent* create();
    /// The node's layout component, made and attached when it has none; null for a null node.
    static LayoutComponent* bindLayoutComponent(Node* node);
    /// The node's layout component, or null.
    static LayoutComponent* getLayoutComponent(const Node* node);

    void setHorizontalEdge(HorizontalEdge edge) { horizontalEdge_ = edge; }
    HorizontalEdge getHorizontalEdge() const { return horizontalEdge_; }
    void setVerticalEdge(VerticalEdge edge) { verticalEdge_ = edge; }
    VerticalEdge getVerticalEdge() const { return verticalEdge_; }

    void setLeftMargin(float margin) { leftMargin_ = margin; }
    float getLeftMargin() const { return leftMargin_; }
    void setRightMargin(float margin) { rightMargin_ = margin; }
    float getRightMargin() const { return rightMargin_; }
    void setTopMargin(float margin) { topMargin_ = margin; }
    float getTopMargin() const { return topMargin_; }
    void setBottomMargin(float margin) { bottomMargin_ = margin; }
    float getBottomMargin() const { return bottomMargin_; }

    void setPositionPercentXEnabled(bool enabled) { percentXEnabled_ = enabled; }
    bool isPositionPercentXEnabled() const { return percentXEnabled_; }
    void setPositionPercentYEnabled(bool enabled) { percentYEnabled_ = enabled; }
    bool isPositionPercentYEnabled() const { return percentYEnabled_; }
    void setPositionPercentX(float percent) { percentPosition_.x = percent; }
    void setPositionPercentY(float percent) { percentPosition_.y = percent; }
    const Vec2& getPositionPercent() const { return percentPosition_; }

    void setPercentWidthEnabled(bool enabled) { percentWidthEnabled_ = enabled; }
    bool isPercentWidthEnabled() const { return percentWidthEnabled_; }
    void setPercentHeightEnabled(bool enabled) { percentHeightEnabled_ = enabled; }
    bool isPercentHeightEnabled() const { return percentHeightEnabled_; }
    void setPercentWidth(float percent) { percentSize_.x = percent; }
    void setPercentHeight(float percent) { percentSize_.y = percent; }
    const Vec2& getPercentSize() const { return percentSize_; }

    void setStretchWidthEnabled(bool enabled) { stretchWidth_ = enabled; }
    bool isStretchWidthEnabled() const { return stretchWidth_; }
    void setStretchHeightEnabled(bool enabled) { stretchHeight_ = enabled; }
    bool isStretchHeightEnabled() const { return stretchHeight_; }

    /// Sets the four margins, the percent position and the percent size from where the owner's box sits in
    /// a parent of `parentSize` now (flags and edges unchanged). A zero parent side leaves that axis's
    /// percentages alone.
    void captureMargins(const Size& parentSize);
    /// Sizes and places the owner inside a parent of `parentSize`. Disabled components do nothing.
    void applyLayout(const Size& parentSize);
    /// `applyLayout` with the owner's parent's content size; nothing without a parent.
    void refreshLayout();

protected:
    LayoutComponent() = default;

private:
    HorizontalEdge horizontalEdge_ = HorizontalEdge::NONE;
    VerticalEdge verticalEdge_ = VerticalEdge::NONE;
    float leftMargin_ = 0.0f, rightMargin_ = 0.0f, topMargin_ = 0.0f, bottomMargin_ = 0.0f;
    bool percentXEnabled_ = false, percentYEnabled_ = false;
    Vec2 percentPosition_;
    bool percentWidthEnabled_ = false, percentHeightEnabled_ = false;
    Vec2 percentSize_;
    bool stretchWidth_ = false, stretchHeight_ = false;
};

} // namespace engine::ui
