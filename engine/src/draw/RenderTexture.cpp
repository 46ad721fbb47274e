/*
 * Draws into an offscreen framebuffer and shows the result through an inner sprite. Drawing is
 * bracketed by begin and end: begin pushes the framebuffer as the renderer's target and suspends
 * the clipping levels, end undoes both, and drawing_ with drawingRenderer_ tells clear, newImage
 * and the destructor whether a bracket is open. The sprite is held beside the child list, so
 * entering, leaving, cleanup and visiting are passed on to it by hand. Saving reads the pixels
 * back into an Image, which writes the file.
 */
#include "engine/draw/RenderTexture.h"

#include <algorithm>
#include <cctype>

#include "DrawSupport.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/StencilState.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Only the name is lowered, so the suffix must be given in lower case: "Shot.PNG" matches ".png".
// The length test comes first because the subtraction would wrap for a name shorter than the
// suffix.
bool endsWith(const std::string& name, const char* suffix) {
    std::string lower(name);
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string s(suffix);
    return lower.size() >= s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0;
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height, bool withDepthStencil) {
    auto* texture = new RenderTexture();
    return detail::autoreleasedOrNull(texture, texture->initWithWidthAndHeight(width, height, withDepthStencil));
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, bool withDepthStencil) {
    if (!Node::init()) return false;
    if (width <= 0 || height <= 0) {
        ENGINE_LOG_WARN("RenderTexture", "cannot make a %dx%d render texture", width, height);
        return false;
    }
    FrameBuffer* buffer = FrameBuffer::create(width, height, withDepthStencil);
    if (!buffer) return false;  // the framebuffer logged why
    frameBuffer_ = buffer;
    sprite_ = Sprite::createWithTexture(buffer->getTexture());
    if (!sprite_) return false;
    // The framebuffer's rows run bottom up while Sprite takes t = 0 as the top of the picture;
    // without the flip it would show upside down.
    sprite_->setFlippedY(true);
    Size size(static_cast<float>(width), static_cast<float>(height));
    // The sprite is anchored at its centre, so half the size makes it cover the node's box
    // exactly: 200x100 puts it at (100, 50).
    sprite_->setPosition(size.width * 0.5f, size.height * 0.5f);
    anchorPoint_ = Vec2(0.5f, 0.5f);
    setContentSize(size);
    return true;
}

// Closes a bracket left open, so the renderer does not keep a target whose framebuffer reference
// goes away with this object.
RenderTexture::~RenderTexture() {
    if (drawing_) end();
}

Renderer* RenderTexture::renderer() const { return Director::getInstance()->getRenderer(); }

// Brackets do not nest: a second begin is ignored and one end closes the first. The renderer is
// remembered so that end pops the target from the one it was pushed on.
void RenderTexture::begin() {
    if (drawing_) return;
    Renderer* r = renderer();
    if (!r) {
        ENGINE_LOG_WARN("RenderTexture", "no renderer to draw with: the director has no GL view");
        return;
    }
    r->pushRenderTarget(frameBuffer_.get());
    // Clipping levels open in the previous target must not cut into this one.
    StencilState::suspend();
    drawing_ = true;
    drawingRenderer_ = r;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) { beginWithClear(r, g, b, a, 1.0f, 0); }

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth) {
    beginWithClear(r, g, b, a, depth, 0);
}

// begin returns nothing, so drawing_ is what shows whether it found a renderer. On a texture that
// is already open this just clears again.
void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
    begin();
    if (drawing_) drawingRenderer_->clear(Color4F(r, g, b, a), depth, stencil);
}

void RenderTexture::end() {
    if (!drawing_) return;
    drawingRenderer_->popRenderTarget();
    StencilState::resume();
    drawing_ = false;
    drawingRenderer_ = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (drawing_) {
        // What was queued before the clear belongs before it.
        drawingRenderer_->flush();
        drawingRenderer_->clear(Color4F(r, g, b, a));
        return;
    }
    frameBuffer_->clear(Color4F(r, g, b, a));
}

// Inside a bracket the queued commands are flushed first, otherwise the picture would lack what
// was drawn since the last flush.
Image* RenderTexture::newImage() {
    if (drawing_) drawingRenderer_->flush();
    return frameBuffer_->readPixels();
}

// The extension must agree with the format, and this is checked before the costly readback. Note
// that Image takes the inverse of isRGBA as its last argument.
bool RenderTexture::saveToFile(const std::string& name, Format format, bool isRGBA) {
    bool matches = format == Format::PNG ? endsWith(name, ".png") : (endsWith(name, ".jpg") || endsWith(name, ".jpeg"));
    if (!matches) {
        ENGINE_LOG_WARN("RenderTexture", "%s does not end with the extension of its format (%s)", name.c_str(),
                        format == Format::PNG ? ".png" : ".jpg");
        return false;
    }
    Image* image = newImage();
    if (!image) {
        ENGINE_LOG_WARN("RenderTexture", "cannot read back the pixels for %s", name.c_str());
        return false;
    }
    // Image logs its own failure.
    return image->saveToFile(FileUtils::getInstance()->getWritablePath() + name, !isRGBA);
}

bool RenderTexture::saveToFile(const std::string& name, bool isRGBA) {
    if (endsWith(name, ".png")) return saveToFile(name, Format::PNG, isRGBA);
    if (endsWith(name, ".jpg") || endsWith(name, ".jpeg")) return saveToFile(name, Format::JPEG, isRGBA);
    ENGINE_LOG_WARN("RenderTexture", "cannot tell the format of %s: use .png, .jpg or .jpeg", name.c_str());
    return false;
}

void RenderTexture::onEnter() {
    Node::onEnter();
    if (sprite_ && !sprite_->isRunning()) sprite_->onEnter();
}

void RenderTexture::onExit() {
    // Reverse of onEnter: the sprite leaves before the node does. The isRunning tests keep it from
    // entering or leaving twice.
    if (sprite_ && sprite_->isRunning()) sprite_->onExit();
    Node::onExit();
}

void RenderTexture::cleanup() {
    Node::cleanup();
    if (sprite_) sprite_->cleanup();
}

void RenderTexture::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!visible_) return;
    uint32_t flags = parentFlags;
    if (transformUpdated_) flags |= kFlagTransformDirty;
    // The sprite gets this node's own world transform, plus the dirty flag when the node has
    // moved, and is drawn before the node's children, so they appear on top of it.
    if (sprite_) sprite_->visit(renderer, transform(parentTransform), flags);
    Node::visit(renderer, parentTransform, parentFlags);
}

} // namespace engine
