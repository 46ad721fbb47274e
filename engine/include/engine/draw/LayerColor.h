#pragma once

#include "engine/core/BlendFunc.h"
#include "engine/core/Color.h"
#include "engine/render/Quad.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour: the node colour and opacity, premultiplied, through the
/// position-colour program. Its size is the design area unless given.
class LayerColor : public Layer {
public:
    /// Transparent black over the design area.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LayerColor() = default;
    /// The corner colours (bl, br, tl, tr) as drawn; a gradient overrides it.
    virtual void cornerColors(Color4B corners[4]) const;

    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
