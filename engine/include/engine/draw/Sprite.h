#pragma once

#include <string>

#include "engine/action/Flippable.h"
#include "engine/action/SpriteFrameTarget.h"
#include "engine/core/BlendFunc.h"
#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

/// A textured rectangle: a whole picture, a rectangle of it, or a sprite frame of an atlas.
///
/// Drawing queues one QuadCommand with the corners in world coordinates, so sprites that share texture,
/// program state and blend are drawn by the renderer in one call. The vertex colour is the displayed colour
/// and opacity, with rgb premultiplied by the opacity when the texture is premultiplied.
class Sprite : public Node, public Flippable, public SpriteFrameTarget {
public:
    /// An empty sprite (no texture, zero size): draws nothing until given a texture or frame.
    static Sprite* create();
    /// The picture `file` through the texture cache; null with one log line naming the file when it cannot
    /// be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    /// The whole texture, or `rect` of it in texel pixels (origin top-left, y down); null when it is null.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    /// Null when the frame is null.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The frame `name` of SpriteFrameCache; null with one log line when there is none.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // ---- texture and rectangle ----
    /// Shows the whole picture `file`; a picture that cannot be loaded leaves the sprite as it was (logged).
    void setTexture(const std::string& file);
    /// Changes the texture and keeps the rectangle; a sprite with no rectangle yet takes the whole texture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    /// Shows `rect` of the texture (texel pixels, origin top-left); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    /// As above for a rectangle stored rotated 90 degrees clockwise, shown inside an untrimmed box of
    /// `untrimmedSize` (the content size).
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    /// Offset of the trimmed rectangle's centre from the content box's centre, in points.
    const Vec2& getOffsetPosition() const { return frameOffset_; }

    // ---- sprite frames ----
    /// Shows `frame` (its texture, rectangle, rotation, offset and untrimmed size); null is ignored.
    void setSpriteFrame(SpriteFrame* frame) override;
    /// Shows the frame `name` of SpriteFrameCache; a missing name leaves the sprite as it was (logged).
    void setSpriteFrame(const std::string& name);
    /// A new autoreleased frame of what the sprite shows now; null without a texture.
    SpriteFrame* getSpriteFrame() const override;
    /// True when the sprite shows `frame`'s texture and rectangle.
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;

    // ---- flipping ----
    void setFlippedX(bool flipped) override;
    void setFlippedY(bool flipped) override;
    bool isFlippedX() const override { return flippedX_; }
    bool isFlippedY() const override { return flippedY_; }

    // ---- colour and blending ----
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }
    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    /// Premultiplied textures default to (one, one minus source alpha), straight ones to source alpha.
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    void setBlendFunction(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    /// The four corners in node coordinates, with colours and texture coordinates.
    const Quad& getQuad() const { return quad_; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Sprite() = default;

    void updateColor();
    void updateTexCoords();
    void updateVertices();
    void updateBlendFunc();

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    bool hasRect_ = false;
    Vec2 frameOffset_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool opacityModifyRGB_ = true;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    Quad quad_;

private:
    // The corners in world coordinates, kept with the transform and node quad they were made from: most
    // sprites do not move in most frames, and comparing is cheaper than transforming again.
    Quad worldQuad_;
    Quad worldSource_;
    Mat4 worldTransform_;
    bool worldValid_ = false;
};

} // namespace engine
