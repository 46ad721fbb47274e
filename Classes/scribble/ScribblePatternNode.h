#pragma once

#include "engine/core/RefPtr.h"
#include "scribble/ScribbleNode.h"
#include "scribble/ScribblePattern.h"

namespace engine {
class Image;
struct Color4F;
} // namespace engine

/// A canvas whose paint stays inside one colour region of a pattern picture (the region map): only canvas
/// pixels whose pattern colour lies within the tolerance of the region colour take paint, and transparent
/// pattern pixels never do. The pattern is also kept decoded, for colour look-ups under a finger.
class ScribblePatternNode : public ScribbleNode {
public:
    static ScribblePatternNode* create(const engine::Size& size);
    using ScribbleNode::init;
    bool init(const engine::Size& size) override;

    /// The region map at `position` (canvas picture coordinates); false, keeping the pattern and its
    /// decoded picture, when the file does not load.
    bool setPattern(const std::string& file, const engine::Vec2& position);
    /// Centred on the canvas.
    bool setPattern(const std::string& file);
    /// The decoded region map (straight RGBA, top row first); null before the first pattern.
    engine::Image* getPatternImage() const { return patternImage_.get(); }
    ScribblePattern* getScribble() const { return static_cast<ScribblePattern*>(scribble_.get()); }

    /// Out of 255.
    void setTolerance(int tolerance);
    /// Channels 0 to 1.
    bool setPatternColor(const engine::Color4F& color);
    using ScribbleNode::useTarget;
    /// Paints a flat colour (channels 0 to 1).
    bool useTarget(const engine::Color4F& color);

protected:
    ScribblePatternNode();

private:
    engine::RefPtr<engine::Image> patternImage_;
};
