#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/LayerGradient.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A panel: a widget that holds widgets, with an optional background (one colour, a gradient, a picture
/// centred on it) and optional clipping of its children to its box.
///
/// Arrangement by type: ABSOLUTE leaves children where they are; VERTICAL stacks widget children from the
/// top in child order, HORIZONTAL from the left, each keeping the margins of its LinearLayoutParameter and
/// the cross-axis gravity; RELATIVE places each widget child by its RelativeLayoutParameter. Children that
/// are not widgets, or have no parameter of the layout's kind (margins 0, no gravity), are still arranged
/// (non-widgets are left alone). The arrangement runs before the next draw after a change, or at once with
/// `forceDoLayout`.
///
/// Clipping uses the renderer's scissor box (the panel's box on screen, axis-aligned) through commands at
/// the panel's global z; hit tests of descendants honour it. A panel is not touch-enabled by default.
class Layout : public Widget {
public:
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };
    /// Both clip with the scissor box; the type is kept for loaders.
    enum class ClippingType { STENCIL, SCISSOR };

    static Layout* create();
    bool init() override;

    virtual void setLayoutType(Type type);
    Type getLayoutType() const { return type_; }

    // ---- background ----
    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    /// The SOLID colour.
    void setBackGroundColor(const Color3B& color);
    const Color3B& getBackGroundColor() const { return color_; }
    /// The GRADIENT colours, from `start` to `end` along the colour vector (default (0, -1): top to bottom).
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundStartColor() const { return startColor_; }
    const Color3B& getBackGroundEndColor() const { return endColor_; }
    void setBackGroundColorVector(const Vec2& along);
    const Vec2& getBackGroundColorVector() const { return colorVector_; }
    /// Opacity of the colour background (255 by default); the panel's opacity multiplies it.
    void setBackGroundColorOpacity(uint8_t opacity);
    uint8_t getBackGroundColorOpacity() const { return colorOpacity_; }
    /// A picture shown at its own size, centred; an empty name removes it, a missing file (logged) too.
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void removeBackGroundImage();
    const std::string& getBackGroundImageFile() const { return imageFile_; }
    /// The picture's size, zero without one.
    Size getBackGroundImageTextureSize() const;

    // ---- clipping ----
    virtual void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }
    void setClippingType(ClippingType type) { clippingType_ = type; }
    ClippingType getClippingType() const { return clippingType_; }

    // ---- arrangement ----
    /// Arranges the children before the next draw.
    void requestDoLayout() { layoutDirty_ = true; }
    /// Arranges the children now.
    void forceDoLayout();
    bool isLayoutDirty() const { return layoutDirty_; }

    using Widget::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    Layout() = default;

    /// Arranges the children by the layout type.
    virtual void doLayout();
    void onSizeChanged() override;
    void adaptParts() override;

    /// The panel's box on screen, in world points, under `parentTransform`.
    Rect clippingRect(const Mat4& parentTransform) const;

    Type type_ = Type::ABSOLUTE;
    bool layoutDirty_ = true;
    bool clippingEnabled_ = false;
    ClippingType clippingType_ = ClippingType::SCISSOR;

    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B color_ = Color3B(150, 200, 255);
    Color3B startColor_ = Color3B::WHITE;
    Color3B endColor_ = Color3B(150, 200, 255);
    Vec2 colorVector_ = Vec2(0.0f, -1.0f);
    uint8_t colorOpacity_ = 255;
    RefPtr<LayerColor> colorPart_;
    RefPtr<LayerGradient> gradientPart_;
    RefPtr<Sprite> imagePart_;
    std::string imageFile_;

private:
    void rebuildColorPart();
    void doLinearVertical();
    void doLinearHorizontal();
    void doRelative();
};

} // namespace engine::ui
