#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Map.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/scene/Node.h"
#include "scribble/Scribble.h"

namespace engine {
class RenderTexture;
class Sprite;
class Texture2D;
} // namespace engine

/// A painting canvas: a render texture of a fixed size shown centred on the node, one paint engine and
/// target pictures loaded by file name. It paints only when told to (`paint`).
///
/// A canvas starts transparent with nearest filtering, no brush picture and no target. Loading calls
/// (`useBrush`, `addTarget`, `useTarget`) return false and keep what was set when a file does not load.
class ScribbleNode : public engine::Node {
public:
    /// Null when the canvas cannot be made (no GL, bad size).
    static ScribbleNode* create(const engine::Size& size);
    using engine::Node::init;
    /// A render texture of (int) width x (int) height pixels as the child at the node's origin.
    virtual bool init(const engine::Size& size);

    engine::RenderTexture* getCanvas() const { return canvas_.get(); }
    Scribble* getScribble() const { return scribble_.get(); }
    const engine::Size& getCanvasSize() const { return canvasSize_; }

    /// Loads the brush picture and sets the type. With a scale more than 0.001 away from 1 the brush is a
    /// copy drawn at that scale into a picture of (int)(width * scale) x (int)(height * scale) pixels.
    /// Logs a warning on every call: meant for setup, not per touch. False, keeping the brush and type,
    /// for an empty name or a picture that does not load.
    bool useBrush(const std::string& file, Scribble::BrushType type, float scale = 1.0f);
    /// Changes the brush type only.
    bool useBrush(Scribble::BrushType type);

    /// Adds the picture under its name at `position` (canvas picture coordinates) once; a name already
    /// added stays where it is. False when the picture does not load.
    bool addTarget(const std::string& file, const engine::Vec2& position);
    /// As above, centred on the canvas.
    bool addTarget(const std::string& file);
    /// Adds the picture if needed, moves it to `position` and makes it the target.
    bool useTarget(const std::string& file, const engine::Vec2& position);
    /// Adds the picture if needed (centred) and makes it the target where it stands.
    bool useTarget(const std::string& file);
    /// Moves `sprite` to `position` and makes it the target; false for null.
    bool useTarget(engine::Sprite* sprite, const engine::Vec2& position);
    bool useTarget(engine::Sprite* sprite);

    /// A transparent canvas again, shown at full opacity in white.
    bool resetCanvas();
    bool setBrushSolid(bool solid, float rate);
    void setBrushAlphaTestValue(float value);
    void setAntiAliasingBrush(bool enabled);
    /// Linear filtering of the canvas picture; `disAntiAliasing` goes back to nearest.
    void antiAliasing();
    void disAntiAliasing();

    /// Draws `sprite` at its own position and transform into the canvas with the renderer's next flush (the
    /// next frame, or the next stamp, whichever comes first), so it keeps its order with later stamps.
    virtual void paint(engine::Sprite* sprite);
    /// Draws the picture with its bottom-left corner on the canvas origin, as `paint(sprite)` does.
    virtual void paint(const std::string& file);
    /// A brush stamp at a world point, in the canvas at once when the point lies on it.
    virtual void paint(const engine::Vec2& point);
    /// Stamps from world point `a` towards `b`, a quarter of the brush width apart.
    virtual void paint(const engine::Vec2& a, const engine::Vec2& b);
    virtual void paint(const std::vector<engine::Vec2>& points);

protected:
    ScribbleNode();
    /// For the variants: `scribble` is prepared (program, normal type, solid) and owned from here on.
    explicit ScribbleNode(std::unique_ptr<Scribble> scribble);
    ~ScribbleNode() override;

    /// `node` autoreleased when its initialisation succeeded, else released and null: the end of each create.
    template <typename T>
    static T* autoreleasedOrNull(T* node, bool initialised) {
        if (initialised) {
            node->autorelease();
            return node;
        }
        node->release();
        return nullptr;
    }
    /// The brush picture at `scale`, drawn into a new picture; null when the file does not load.
    static engine::Texture2D* scaledBrushTexture(const std::string& file, float scale);

    engine::Map<std::string, engine::Sprite*> targets_;
    engine::RefPtr<engine::RenderTexture> canvas_;
    engine::Size canvasSize_;
    std::unique_ptr<Scribble> scribble_;
};
