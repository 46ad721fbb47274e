#pragma once

#include <cstddef>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Image;
class Texture2D;

/// An offscreen RGBA8888 framebuffer with a colour texture, optionally with depth 24 + stencil 8: the GL
/// part of render textures.
///
/// Orientation: pictures and Image hold the top row first, and a picture texture shows upright with t = 0 at
/// the top of a quad. GL fills a framebuffer bottom-up, so row 0 of this colour texture is the bottom of
/// what was drawn: show it with the texture coordinates flipped (t = 1 at the top), as a Y-flipped sprite
/// does. `readPixels` undoes the flip and returns the top row first, like a picture.
class FrameBuffer : public Ref {
public:
    /// Autoreleased framebuffer of `width` x `height` pixels, cleared to transparent; null with one log line
    /// when GL cannot complete it.
    static FrameBuffer* create(int width, int height, bool withDepthStencil = false);
    ~FrameBuffer() override;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    unsigned int getFBO() const { return fbo_; }
    bool hasDepthStencil() const { return depthStencil_ != 0 || depth_ != 0; }
    /// The colour texture (premultiplied alpha). Sprites may keep it beyond the framebuffer's life.
    Texture2D* getTexture() const { return texture_.get(); }

    /// Draws into this framebuffer from now on, remembering the framebuffer and viewport bound before.
    void bind();
    /// Restores what `bind` found. Does nothing when not bound.
    void unbind();
    bool isBound() const { return bound_; }

    /// Clears colour, depth and stencil (bound for the call when it is not already).
    void clear(const Color4F& color, float depth = 1.0f, int stencil = 0);
    /// The pixels as an autoreleased premultiplied RGBA image, top row first; null when GL fails.
    Image* readPixels();

    /// How many framebuffers (the canvases of render textures and painting) exist now (render thread only).
    static std::size_t getLiveCount();

private:
    FrameBuffer() = default;
    bool init(int width, int height, bool withDepthStencil);

    int width_ = 0;
    int height_ = 0;
    unsigned int fbo_ = 0;
    unsigned int depthStencil_ = 0;  // packed depth + stencil
    unsigned int depth_ = 0;         // separate buffers where packed ones are missing
    unsigned int stencil_ = 0;
    RefPtr<Texture2D> texture_;
    bool bound_ = false;
    int previousFbo_ = 0;
    int previousViewport_[4] = {0, 0, 0, 0};
};

} // namespace engine
