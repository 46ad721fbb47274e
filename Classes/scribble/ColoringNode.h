#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class GLProgram;
class GLProgramState;
class Image;
class RenderTexture;
class Sprite;
class Texture2D;
class Touch;
} // namespace engine

/// Fills whole regions of a picture with one tap. A template picture codes every region with a colour of
/// its own; a tap reads the template colour under the finger and draws the template into the canvas through
/// the node's own colouring program, which keeps only the pixels of that colour and paints them with the
/// start colour, flat or as a gradient across the region's bounding box towards the end colour (black: the
/// node never sets another). Black regions, the outlines, are never filled by a tap.
///
/// The outline picture (line frame) is shown above the canvas; the template itself is never shown. The
/// bounds of every template colour are computed once per template on the CPU and kept in a 256 x 256
/// texture, a 5 x 5 block per colour at (red - 2, green - 2). Render thread only.
class ColoringNode : public engine::Node {
public:
    enum ColoringMode : int {
        kColorModelPlat = 0,     // one flat colour
        kColorModelSmoothH = 1,  // left to right across the region's box
        kColorModelSmoothV = 2,  // top to bottom
        kColorModelSmoothP = 3,  // along the box's diagonal
    };
    /// The bounding box of one template colour, in pixels, y counted from the top row.
    struct ColoringArea {
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
    };
    static constexpr int kBoundsSide = 256;
    static constexpr int kBoundsBlock = 5;

    /// Null when either picture does not load (logged by the loader) or the canvas cannot be made.
    static ColoringNode* create(const std::string& templateFile, const std::string& lineFrameFile);
    using engine::Node::init;
    virtual bool init(const std::string& templateFile, const std::string& lineFrameFile);

    /// The canvas: a render texture of the size at (size / 2), under the line frame, linear filtering.
    virtual bool initCanvas(const engine::Size& size);
    virtual void initRenderPara() {}
    /// Builds the node's colouring program and puts it on the template.
    virtual void uploadRenderPara() { setBrushShader(); }
    virtual void setBrushShader();
    /// Decodes the template for colour look-ups and computes its bounds texture.
    virtual void initPattern(const std::string& templateFile);

    /// Channels 0 to 255; the fill colour of the next taps.
    void setStartColor(const engine::Color4B& color);
    const engine::Color4B& getStartColor() const { return startColor_; }
    void setColoringMode(ColoringMode mode);
    ColoringMode getColoringMode() const { return coloringMode_; }

    /// Fills the region under a world point: false outside the node, without a decoded template, or on the
    /// colour of the previous successful tap (nothing changes then).
    virtual bool coloring(const engine::Vec2& worldPoint);
    /// True when the template colour under a world point is none of the colours at the picture's corners
    /// (the ground around the drawing); false without a decoded template.
    bool insideLineframe(const engine::Vec2& worldPoint) const;
    /// Paints the template's black pixels, its outlines, with the start colour or gradient.
    void drawLineFrame();
    /// An opaque white canvas again; the last tapped colour stays.
    void reset();

    /// The bounds texture of `picture` (nearest filtering); null for an empty picture. Blocks that would
    /// reach past the texture's edge are clipped to it.
    static engine::RefPtr<engine::Texture2D> getShapeBounds(const engine::Image* picture);
    /// The bounds texture's texels (RGBA rows, row 0 at texture coordinate 0); empty for an empty picture.
    static std::vector<uint8_t> getShapeBoundsTexels(const engine::Image* picture);

    virtual engine::Sprite* getTemplate() const { return template_.get(); }
    /// Shares `sprite`, giving up the previous template.
    virtual void setTemplate(engine::Sprite* sprite);
    virtual engine::RenderTexture* getCanvas() const { return canvas_.get(); }
    engine::Sprite* getLineFrame() const { return lineFrame_; }
    engine::Image* getPatternImage() const { return patternImage_.get(); }
    engine::Texture2D* getShapeBoundsTexture() const { return shapeBounds_.get(); }
    const engine::Color4B& getLastTouchedColor() const { return lastTouchedColor_; }
    /// The name of this node's program in the program cache.
    const std::string& getProgramName() const { return programName_; }

protected:
    ColoringNode();
    ~ColoringNode() override;

    /// Template uniforms; skipped without a template program.
    void setTemplateInt(const char* name, int value);
    void setTemplateVec2(const char* name, float x, float y);
    void setTemplateVec4(const char* name, const engine::Color4F& value);
    void setTemplateTexture(const char* name, engine::Texture2D* texture);
    /// Points the program at `picture` (decoded) and the template's texture, with the picture's bounds.
    void usePatternImage(engine::RefPtr<engine::Image> picture);
    /// Draws the template into the canvas at once, with exact texels.
    void drawTemplateIntoCanvas();
    /// A one-by-one listener that swallows the taps it fills: a touch is claimed when `coloring` fills, and
    /// with `ignoreOutside` set only inside the line frame.
    void listenForTaps(const bool& ignoreOutside);

    engine::RefPtr<engine::Sprite> template_;
    engine::Sprite* lineFrame_ = nullptr;  // a child
    engine::RefPtr<engine::RenderTexture> canvas_;
    ColoringMode coloringMode_ = kColorModelPlat;
    engine::Color4B startColor_;
    engine::RefPtr<engine::Texture2D> shapeBounds_;
    engine::RefPtr<engine::Image> patternImage_;
    engine::Color4F clearColor_{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color4B lastTouchedColor_{0, 0, 0, 255};

private:
    engine::GLProgramState* templateState(const char* name) const;

    engine::RefPtr<engine::GLProgram> program_;
    std::string programName_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> tapListener_;
};
