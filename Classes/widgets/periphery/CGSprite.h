#pragma once

#include <functional>
#include <string>

#include "engine/draw/Sprite.h"
#include "widgets/periphery/detail/DragProperties.h"
#include "widgets/periphery/detail/PicturePixels.h"
#include "widgets/periphery/detail/ResponseRectHost.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

/// A picture the player touches and drags: optional pixel-exact hit test, click and long-touch detection,
/// dragging by a chosen point of the picture, clamping into the visible area, and response rects (world
/// areas that report when the picture's response point enters them, moves in them, is dropped in them or
/// comes close to them). Claimed touches are swallowed.
class CGSprite : public engine::Sprite, public periphery::DragProperties, public periphery::ResponseRectHost {
public:
    enum class TouchEventType {
        BEGAN = 0,
        CLICK = 1,
        LONG_TOUCH = 2,
        MOVED = 3,
        ENDED = 4,
        ENDED_INSIDE = 5,
        ENDED_OUTSIDE = 6,
        CANCELLED = 7,
    };
    enum class RectEventType {
        ENTERED = 0,
        MOVED_INSIDE = 1,
        RESPONSE = 2,
        RELEASED_INSIDE = 3,
        LEFT = 4,
        CLOSE = 5,
        NOT_CLOSE = 6
    };

    /// The touch argument is null for clicks and long touches.
    std::function<void(CGSprite* sprite, TouchEventType type, engine::Touch* touch)> touchCallback;
    std::function<void(CGSprite* sprite, int rectId, RectEventType type)> rectCallback;

    /// Autoreleased, or null when `file` cannot be made into a sprite.
    static CGSprite* create(const std::string& file);

    ~CGSprite() override;

    /// Touches are handled at all.
    virtual bool getEventAble() const { return eventAble_; }
    virtual void setEventAble(bool able) { eventAble_ = able; }
    void onEnter() override;
    void onExit() override;

    /// Clamp into the visible area when a touch ends or is cancelled.
    virtual bool getNeedAdjustPostion() const { return needAdjustPostion_; }
    virtual void setNeedAdjustPostion(bool need) { needAdjustPostion_ = need; }
    /// Stored for the owner.
    virtual const engine::Vec2& getOriginPos() const { return originPos_; }
    virtual void setOriginPos(const engine::Vec2& position) { originPos_ = position; }
    /// A touch is claimed only on a pixel of alpha 16 or more.
    virtual bool getPixelAble() const { return pixelAble_; }
    virtual void setPixelAble(bool able) { pixelAble_ = able; }
    /// Points between the picture's centre and a rect's centre within which the rect counts as close.
    virtual float getCloseDistance() const { return closeDistance_; }
    virtual void setCloseDistance(float distance) { closeDistance_ = distance; }

    /// Shows `file`, listens for touches and decodes the picture; false when the file gives no sprite.
    virtual bool init(const std::string& file);
    using engine::Sprite::init;

    /// Decodes `file` for the pixel test in place of the current picture.
    void initImageData(const std::string& file);
    /// Shows `file`'s picture and decodes it for the pixel test; a picture that cannot be loaded changes
    /// neither.
    void setTextureAndImage(const std::string& file);
    /// True when the point of the sprite's own space lies on a pixel of alpha 16 or more.
    bool isTouchInImage(const engine::Vec2& point) const;

    void setAdjustPosOffset(float top, float bottom, float left, float right);
    /// Clamps the sprite into the visible area taken at initialisation (only with NeedAdjustPostion on).
    void adjustPostion();

    // ---- response rects: the ResponseRectHost operations, and closeness ----
    using periphery::ResponseRectHost::isContainRect;
    /// The first rect close to the sprite's centre, or -1.
    int isContainRect() const;
    /// The response point in world coordinates, for an unscaled, unrotated sprite and parent.
    engine::Vec2 getJudgePosition() const;
    /// Reports coming close to a rect and no longer being close to it.
    void checkRectCloseEvent();

    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCanceled(engine::Touch* touch, engine::Event* event);
    void longTouchCall(float elapsed);
    void clickCall(float elapsed);

protected:
    CGSprite();

private:
    void send(TouchEventType type, engine::Touch* touch);
    void sendRect(int id, RectEventType type);
    void drag(engine::Touch* touch);
    /// The centre of the bounding box, offset like the judge position so that both meet the world rects.
    engine::Vec2 closeTestCentre() const;

    bool needAdjustPostion_ = false;
    engine::Vec2 originPos_;
    bool pixelAble_ = false;
    float closeDistance_ = 50.0f;

    periphery::PicturePixels pixels_;
    bool eventAble_ = true;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    engine::Size visibleSize_;
    periphery::ClampOffsets offsets_;
    bool touchOver_ = false;
    engine::Vec2 touchStartPos_;
    bool close_ = false;
    int closeId_ = -1;
    engine::Vec2 parentOrigin_;
};
