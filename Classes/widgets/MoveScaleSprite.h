#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "widgets/StickerGesture.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

/// A sticker: one finger drags it, two scale it (MinScale to MaxScale) and turn it about the point where
/// the first finger landed. When the last finger lifts and the sticker's box no longer overlaps ActiveRect
/// (world points), it shrinks away in 0.2 s and removes itself. With IsClipe set, a translucent ghost of the
/// picture (tag 100, global z 1) shows above everything while it is held, so a clip cannot hide it.
class MoveScaleSprite : public engine::Sprite {
public:
    static constexpr int kGhostTag = 100;
    static constexpr uint8_t kGhostOpacity = 60;
    /// A move closer than this (points, on both axes) to the last handled one is ignored.
    static constexpr float kMoveFilter = 10.0f;
    static constexpr float kShrinkSeconds = 0.2f;

    /// A sticker of the picture `file`, autoreleased; null (logged by the loader) when it cannot be loaded.
    static MoveScaleSprite* create(const std::string& file);
    ~MoveScaleSprite() override;

    virtual bool getIsEndShow() const { return isEndShow_; }
    virtual void setIsEndShow(bool show) { isEndShow_ = show; }
    /// False lets every touch through to what lies beneath.
    virtual bool getIsAllowTouch() const { return isAllowTouch_; }
    virtual void setIsAllowTouch(bool allow) { isAllowTouch_ = allow; }
    virtual bool getIsClipe() const { return isClipe_; }
    virtual void setIsClipe(bool clipped) { isClipe_ = clipped; }
    virtual float getMinScale() const { return minScale_; }
    virtual void setMinScale(float scale) { minScale_ = scale; }
    virtual float getMaxScale() const { return maxScale_; }
    virtual void setMaxScale(float scale) { maxScale_ = scale; }
    virtual engine::Rect getActiveRect() const { return activeRect_; }
    virtual void setActiveRect(const engine::Rect& rect) { activeRect_ = rect; }

    /// Moves the anchor to the world point `worldPoint` without moving the picture on the screen.
    void achorMagic(const engine::Vec2& worldPoint);

    engine::Sprite* getGhost() const { return ghost_.get(); }
    std::size_t getTouchCount() const { return touches_.size(); }

protected:
    MoveScaleSprite();
    bool initWithFile(const std::string& file);

private:
    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    /// The box in the parent's coordinates with its origin taken to world points (its size is not).
    engine::Rect hitBox() const;
    bool holds(const engine::Touch* touch) const;

    bool isEndShow_ = true;
    bool isAllowTouch_ = true;
    bool isClipe_ = false;
    float minScale_ = 0.3f;
    float maxScale_ = 1.2f;
    engine::Rect activeRect_{139.0f, 286.0f, 366.0f, 500.0f};

    engine::RefPtr<engine::Sprite> ghost_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    std::vector<engine::RefPtr<engine::Touch>> touches_;
    engine::Vec2 lastPoint_;
    sticker::TwoFingers pinch_;
};
