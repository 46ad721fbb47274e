/*
 * Builds autoreleased descriptions of a rectangle within a texture. The shorter factories fill in
 * defaults and funnel into the five-argument one, the single place where a frame is allocated and
 * a null texture is refused.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame::~SpriteFrame() = default;

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    // Passes null on so that the full overload logs and returns null; getContentSize() below needs
    // a real texture.
    if (!texture) return createWithTexture(nullptr, Rect::ZERO);
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    if (!texture) {
        ENGINE_LOG_WARN("sprite frame", "no sprite frame without a texture");
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    return createWithTexture(texture, rect);
}

// Swaps the texture alone: rect_, offset_ and originalSize_ stay, so they must also suit the new
// one.
void SpriteFrame::setTexture(Texture2D* texture) { texture_ = texture; }

// The copy shares the texture. A frame whose texture was set to null cannot be cloned and yields
// null.
SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(texture_.get(), rect_, rotated_, offset_, originalSize_);
}

} // namespace engine
