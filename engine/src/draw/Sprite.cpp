/*
 * Keeps one textured quad in node space and submits it to the renderer. The setters store texture,
 * rectangle, flips, offset and colour, then at once rewrite the part of quad_ that depends on
 * them: updateVertices the corners, updateTexCoords the texture coordinates, updateColor the
 * colour. Applying a sprite frame ends in setTextureRect, which refreshes all three. draw turns
 * quad_ into worldQuad_ and reuses that result as long as neither the transform nor the quad has
 * changed.
 */
#include "engine/draw/Sprite.h"

#include <cstring>
#include <utility>

#include "DrawSupport.h"
#include "engine/core/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return detail::autoreleasedOrNull(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
    // The cache logs the one line naming the file.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    return createWithTexture(texture);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    Size size = texture->getContentSize();
    return createWithTexture(texture, Rect(0, 0, size.width, size.height));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    auto* sprite = new Sprite();
    return detail::autoreleasedOrNull(sprite, sprite->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new Sprite();
    return detail::autoreleasedOrNull(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    // The cache logs a missing name.
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

// A sprite without a texture is valid: it draws nothing until one is set.
bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

// Texture, flips and frame offset are put in place before setTextureRect, because the quad is
// computed from them there.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    anchorPoint_ = Vec2(0.5f, 0.5f);
    flippedX_ = flippedY_ = false;
    frameOffset_ = Vec2();
    texture_ = texture;
    updateBlendFunc();
    // With no texture the rectangle counts as not chosen yet, so the first one passed to
    // setTexture(Texture2D*) will be shown whole.
    hasRect_ = texture != nullptr;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // initWithTexture left a zero offset and took the trimmed size as content size; this second
    // step puts in the frame's real offset and untrimmed size.
    setSpriteFrame(frame);
    return true;
}

// ---- texture and rectangle ----

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // A failed load leaves the sprite showing what it had.
    if (!texture) return;
    texture_ = texture;
    updateBlendFunc();
    // Unlike the pointer overload, loading by file name drops any rectangle set earlier and shows
    // the whole picture.
    Size size = texture->getContentSize();
    setTextureRect(Rect(0, 0, size.width, size.height));
}

// Swaps the texture but keeps a rectangle already chosen. The coordinates still need recomputing,
// since they are fractions of the texture's size. Passing null keeps the old coordinates, and draw
// then skips the sprite.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_.get()) return;
    texture_ = texture;
    updateBlendFunc();
    if (texture && !hasRect_) {
        Size size = texture->getContentSize();
        setTextureRect(Rect(0, 0, size.width, size.height));
        return;
    }
    updateTexCoords();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

// The rectangle's size is that of the upright picture, even when the texture stores it rotated.
// untrimmedSize becomes the content size, so anchoring and layout ignore how much was trimmed
// away. setContentSize has to run before updateVertices, which centres the rectangle in
// contentSize_.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    if (texture_) hasRect_ = true;
    setContentSize(untrimmedSize);
    updateVertices();
    updateTexCoords();
    updateColor();
}

void Sprite::updateVertices() {
    // The trimmed rectangle sits centred in the untrimmed box, moved by the frame offset (y up), which
    // mirrors with the picture.
    float offsetX = flippedX_ ? -frameOffset_.x : frameOffset_.x;
    float offsetY = flippedY_ ? -frameOffset_.y : frameOffset_.y;
    // For a 100x80 box, a 60x40 rectangle and offset (5, -10), the corners are (25, 10) and (85,
    // 50). Flipped in x, the offset becomes -5 and the quad spans 15 to 75, the mirror image of 25
    // to 85 within the box.
    float x1 = offsetX + (contentSize_.width - rect_.size.width) * 0.5f;
    float y1 = offsetY + (contentSize_.height - rect_.size.height) * 0.5f;
    float x2 = x1 + rect_.size.width;
    float y2 = y1 + rect_.size.height;
    quad_.bl.x = x1;
    quad_.bl.y = y1;
    quad_.br.x = x2;
    quad_.br.y = y1;
    quad_.tl.x = x1;
    quad_.tl.y = y2;
    quad_.tr.x = x2;
    quad_.tr.y = y2;
    quad_.bl.z = quad_.br.z = quad_.tl.z = quad_.tr.z = 0.0f;
}

void Sprite::updateTexCoords() {
    if (!texture_) return;
    float w = static_cast<float>(texture_->getPixelsWide());
    float h = static_cast<float>(texture_->getPixelsHigh());
    // A texture reporting no size would mean dividing by zero below.
    if (w <= 0.0f || h <= 0.0f) return;
    // Texture rows go top row first: t = 0 is the top of the picture.
    if (rectRotated_) {
        // Stored turned 90 degrees clockwise: the picture's left edge runs along the stored top edge.
        float left = rect_.origin.x / w;
        // Height and width trade places because the stored region is as wide as the picture is
        // high. A 30x50 picture at (10, 20) in a 100x200 texture covers u from 0.1 to 0.6 and v
        // from 0.1 to 0.25.
        float right = (rect_.origin.x + rect_.size.height) / w;
        float top = rect_.origin.y / h;
        float bottom = (rect_.origin.y + rect_.size.width) / h;
        // The axes are crossed here: going right in the picture moves along v, so a horizontal
        // flip swaps top and bottom, and a vertical one left and right.
        if (flippedX_) std::swap(top, bottom);
        if (flippedY_) std::swap(left, right);
        quad_.bl.u = left;
        quad_.bl.v = top;
        quad_.br.u = left;
        quad_.br.v = bottom;
        quad_.tl.u = right;
        quad_.tl.v = top;
        quad_.tr.u = right;
        quad_.tr.v = bottom;
        return;
    }
    float left = rect_.origin.x / w;
    float right = (rect_.origin.x + rect_.size.width) / w;
    float top = rect_.origin.y / h;
    float bottom = (rect_.origin.y + rect_.size.height) / h;
    if (flippedX_) std::swap(left, right);
    if (flippedY_) std::swap(top, bottom);
    quad_.bl.u = left;
    quad_.bl.v = bottom;
    quad_.br.u = right;
    quad_.br.v = bottom;
    quad_.tl.u = left;
    quad_.tl.v = top;
    quad_.tr.u = right;
    quad_.tr.v = top;
}

// ---- sprite frames ----

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Holds a reference until the method ends, so the frame stays valid through the calls below.
    RefPtr<SpriteFrame> keep(frame);
    Texture2D* texture = frame->getTexture();
    // updateBlendFunc runs only for a different texture, so a value from setOpacityModifyRGB
    // survives switching between frames of one atlas.
    if (texture != texture_.get()) {
        texture_ = texture;
        updateBlendFunc();
    }
    frameOffset_ = frame->getOffset();
    Size untrimmed = frame->getOriginalSize();
    // A frame without a usable original size counts as untrimmed.
    if (untrimmed.width <= 0.0f || untrimmed.height <= 0.0f) untrimmed = frame->getRect().size;
    setTextureRect(frame->getRect(), frame->isRotated(), untrimmed);
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

// Builds a frame from the sprite's present state instead of returning the one that was set. To ask
// whether a frame is showing, use isFrameDisplayed, which compares contents, not pointers.
SpriteFrame* Sprite::getSpriteFrame() const {
    if (!texture_) return nullptr;
    return SpriteFrame::createWithTexture(texture_.get(), rect_, rectRotated_, frameOffset_, contentSize_);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    // The untrimmed size is not compared: frames that differ in that alone count as the same.
    return frame->getTexture() == texture_.get() && frame->getRect().equals(rect_) &&
           frame->isRotated() == rectRotated_ && frame->getOffset() == frameOffset_;
}

// ---- flipping ----

void Sprite::setFlippedX(bool flipped) {
    if (flipped == flippedX_) return;
    flippedX_ = flipped;
    updateVertices();
    updateTexCoords();
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped == flippedY_) return;
    flippedY_ = flipped;
    updateVertices();
    updateTexCoords();
}

// ---- colour and blending ----

void Sprite::updateBlendFunc() {
    // Derives both the blend function and opacityModifyRGB_ from the texture, replacing what
    // setOpacityModifyRGB chose before. No texture counts as premultiplied.
    bool premultiplied = !texture_ || texture_->hasPremultipliedAlpha();
    blend_ = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    opacityModifyRGB_ = premultiplied;
    updateColor();
}

void Sprite::setOpacityModifyRGB(bool modify) {
    if (modify == opacityModifyRGB_) return;
    opacityModifyRGB_ = modify;
    updateColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
    // The base class must go first: it updates displayedColor_, which updateColor then reads.
    Node::updateDisplayedColor(parentColor);
    updateColor();
}

void Sprite::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void Sprite::updateColor() {
    Color4B color = detail::vertexColor(displayedColor_, displayedOpacity_, opacityModifyRGB_);
    quad_.bl.color = quad_.br.color = quad_.tl.color = quad_.tr.color = color;
}

// ---- drawing ----

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!texture_ || rect_.size.width <= 0.0f || rect_.size.height <= 0.0f) return;
    if (!programState_) programState_ = GLProgramState::getOrCreateWithGLProgramName(kShader_PositionTextureColor);
    // Comparing against copies of the last transform and quad means no setter has to invalidate
    // anything. The comparison is bytewise, so equal values with different bits, such as 0 and -0,
    // merely cost one more conversion. worldValid_ forces the first one.
    if (!worldValid_ || std::memcmp(&worldTransform_, &transform, sizeof(Mat4)) != 0 ||
        std::memcmp(&worldSource_, &quad_, sizeof(Quad)) != 0) {
        worldQuad_ = quad_;
        detail::toWorld(transform, worldQuad_.bl);
        detail::toWorld(transform, worldQuad_.br);
        detail::toWorld(transform, worldQuad_.tl);
        detail::toWorld(transform, worldQuad_.tr);
        // The node-space quad is remembered, not the converted one, because quad_ is what the next
        // draw compares with.
        worldSource_ = quad_;
        worldTransform_ = transform;
        worldValid_ = true;
    }
    // The quad is passed by address, and it is a member, so its storage outlasts this call.
    renderer->addCommand(
        QuadCommand(globalZOrder_, texture_->getName(), programState_.get(), blend_, &worldQuad_, 1));
}

} // namespace engine
