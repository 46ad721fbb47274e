#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

class Texture2D;

/// A rectangle of a texture to show as a sprite: the rectangle in texel pixels (origin at the top-left of
/// the picture, y down, as atlas tools write it), whether it is stored rotated by 90 degrees clockwise,
/// the offset of its centre from the centre of the untrimmed original, and the untrimmed size.
class SpriteFrame : public Ref {
public:
    /// Autoreleased frame of the whole texture, or null when it is null.
    static SpriteFrame* createWithTexture(Texture2D* texture);
    /// Autoreleased frame of `rect` in `texture`, untrimmed and upright.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    /// Autoreleased frame of `rect` in the picture `file`, loaded through TextureCache; null when it fails.
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    /// At this level points are pixels, so this is the same rectangle.
    const Rect& getRectInPixels() const { return rect_; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }

    /// A new autoreleased frame with the same values.
    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace engine
