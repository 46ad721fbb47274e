#pragma once

#include "scribble/ScribbleNode.h"
#include "scribble/ScribbleShape.h"

namespace engine {
struct Color4F;
}

/// A canvas whose paint stays where a shape picture is not transparent.
class ScribbleShapeNode : public ScribbleNode {
public:
    static ScribbleShapeNode* create(const engine::Size& size);
    using ScribbleNode::init;
    bool init(const engine::Size& size) override;

    /// The shape at `position` (canvas picture coordinates); false, keeping the shape, when the file does not
    /// load.
    bool setShape(const std::string& file, const engine::Vec2& position);
    /// Centred on the canvas.
    bool setShape(const std::string& file);
    /// Paints a flat colour (channels 0 to 1).
    bool useTargetColor(const engine::Color4F& color);
    ScribbleShape* getScribble() const { return static_cast<ScribbleShape*>(scribble_.get()); }

protected:
    ScribbleShapeNode();
};
