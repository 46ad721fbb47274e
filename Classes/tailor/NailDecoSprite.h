#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "widgets/StickerGesture.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Image;
class Touch;
} // namespace engine

/// The decorating step's sticker (a pocket or a button on the garment): one finger drags it, two scale it
/// between the limits and turn it about where the first finger landed. When the last finger lifts, the
/// garment mask "testtttt.png" of the writable folder is read at the world position of the sticker's
/// lower-left box corner; an empty pixel there (alpha, green and blue all 0) makes the sticker report itself
/// through its drop-out callback, whose owner takes it away. Only one sticker is held at a time.
class NailDecoSprite : public engine::Sprite {
public:
    using DropOutCallback = std::function<void(engine::Ref* sticker)>;

    static constexpr const char* kMaskFile = "testtttt.png";
    static constexpr uint8_t kGhostOpacity = 60;

    /// True while some sticker is held; no other sticker can be picked up then.
    static bool isHasDecoSelect;

    /// A sticker of the picture `file`, autoreleased; null (the loader names the file) when it cannot be loaded.
    static NailDecoSprite* create(const std::string& file);
    ~NailDecoSprite() override;

    /// The picture, then the ghost and the sticker's own copy of the mask.
    virtual bool init(const std::string& file);
    virtual float getMinScale() const { return minScale_; }
    virtual void setMinScale(float scale) { minScale_ = scale; }
    virtual float getMaxScale() const { return maxScale_; }
    virtual void setMaxScale(float scale) { maxScale_ = scale; }
    /// Removes the sticker's listeners; `enabled` then adds one that swallows the touches it takes.
    virtual void setTouchEnable(bool enabled);
    /// Kept for the owner; the sticker does not read it.
    void setactiveRect(const engine::Rect& rect) { activeRect_ = rect; }
    const engine::Rect& getActiveRect() const { return activeRect_; }
    void setDropOutCallback(DropOutCallback callback) { dropOut_ = std::move(callback); }

    /// The box in world points: origin at the world position of the local (0, 0), size scaled by the
    /// sticker's and its ancestors' scales (made positive).
    engine::Rect getViewRect() const;
    /// Moves the anchor under the world point without moving the picture.
    void achorMagic(const engine::Vec2& worldPoint);

    /// Leaving the stage lets go of every finger, and of the selection when this sticker held it.
    void onExit() override;

    engine::Sprite* getGhost() const { return ghost_.get(); }
    const engine::Image* getMask() const { return mask_.get(); }
    std::size_t getTouchCount() const { return touches_.size(); }
    const std::string& getPicturePath() const { return path_; }

    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);
    virtual void touchcancel(engine::Touch* touch, engine::Event* event);

protected:
    NailDecoSprite() = default;
    void initData(const std::string& file);

private:
    void untrack(const engine::Touch* touch);
    void takeSelection();
    void dropSelection();

    float minScale_ = 0.3f;
    float maxScale_ = 1.2f;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    std::vector<engine::RefPtr<engine::Touch>> touches_;
    sticker::TwoFingers pinch_;
    engine::RefPtr<engine::Sprite> ghost_;
    DropOutCallback dropOut_;
    std::string path_;
    engine::Rect activeRect_;
    engine::RefPtr<engine::Image> mask_;
    // This sticker set isHasDecoSelect and has to clear it.
    bool holdsSelection_ = false;
};
