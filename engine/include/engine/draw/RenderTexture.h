#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class FrameBuffer;
class Image;
class Sprite;

/// An offscreen picture to draw nodes into. Between `begin` and `end` everything queued with the director's
/// renderer draws into it under an orthographic projection over its pixels: world points (0,0)-(w,h) map
/// 1:1 to its pixels, wherever this node stands. Its sprite shows the result (flipped in Y, as framebuffer
/// rows run bottom-up) centred on this node; the colour texture outlives this node while sprites use it.
/// Clipping nodes drawn into it need `withDepthStencil`.
class RenderTexture : public Node {
public:
    enum class Format { PNG, JPEG };

    /// Null with one log line when the framebuffer cannot be made (no GL context, bad size).
    static RenderTexture* create(int width, int height, bool withDepthStencil = false);
    bool initWithWidthAndHeight(int width, int height, bool withDepthStencil);

    /// Starts drawing into this texture; what was queued before is drawn to the previous target first.
    /// A second `begin` before `end` is ignored.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    /// Draws what was queued since `begin` into this texture and returns to the previous target.
    void end();
    bool isDrawing() const { return drawing_; }
    /// Clears the whole texture now (colour with straight alpha as given; depth 1, stencil 0).
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return sprite_.get(); }
    FrameBuffer* getFrameBuffer() const { return frameBuffer_.get(); }

    /// The pixels as a new autoreleased premultiplied image, top row first; null when GL fails. Inside
    /// begin/end what was queued so far is drawn first.
    Image* newImage();
    /// Writes the pixels at once (so call it after `end`) to the writable path + `name`, as a PNG (straight
    /// alpha, or RGB without `isRGBA`) or a JPEG. The name must end with the format's extension. False with
    /// one log line on failure.
    bool saveToFile(const std::string& name, Format format, bool isRGBA = true);
    /// As above, the format chosen by the name's extension (.png, .jpg, .jpeg).
    bool saveToFile(const std::string& name, bool isRGBA = true);

    /// Draws the sprite, then the children.
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    /// The sprite is not a child but enters and leaves the stage with this node, so actions run on it (a
    /// canvas fading out) go on while this node is on stage.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

private:
    Renderer* renderer() const;

    RefPtr<FrameBuffer> frameBuffer_;
    RefPtr<Sprite> sprite_;
    bool drawing_ = false;
    Renderer* drawingRenderer_ = nullptr;
};

} // namespace engine
