#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "tailor/HSLSprite.h"
#include "widgets/StickerGesture.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Ref;
class Touch;
} // namespace engine

/// A recolourable decoration sticker: one finger drags it, two scale it (min to max scale) and turn it.
/// While it is held a translucent ghost of it shows above everything, and no other deco sticker in the
/// program can be picked up. When the last finger lifts while its box lies outside the active rectangle
/// (world points), it asks its owner to delete it; it never removes itself.
///
/// Owner's order: `create`; callbacks, active rectangle and scale limits; place and add it;
/// `setTouchEnable(true)`. The hold ends with the last finger, a cancelled touch, the sticker leaving the
/// stage or its destruction.
class DecoHSLSprite : public HSLSprite {
public:
    using StickerCallback = std::function<void(engine::Ref* sticker)>;
    static constexpr uint8_t kGhostOpacity = 60;

    /// True while any deco sticker is held.
    static bool isHasDecoSelect;

    /// A sticker of `file` with no change of colour, autoreleased; null when the picture does not load.
    static DecoHSLSprite* create(const std::string& file);
    ~DecoHSLSprite() override;

    using HSLSprite::init;
    virtual bool init(const std::string& file);
    /// Keeps the file name and makes the hidden ghost.
    void initData(const std::string& file);

    virtual float getMinScale() const { return minScale_; }
    virtual void setMinScale(float scale) { minScale_ = scale; }
    virtual float getMaxScale() const { return maxScale_; }
    virtual void setMaxScale(float scale) { maxScale_ = scale; }
    void setactiveRect(const engine::Rect& rect) { activeRect_ = rect; }
    const engine::Rect& getActiveRect() const { return activeRect_; }
    const std::string& getFileName() const { return fileName_; }

    /// Drops every listener of the sticker; with true, listens to touches again (swallowing those it claims).
    virtual void setTouchEnable(bool enable);
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);
    virtual void touchcancel(engine::Touch* touch, engine::Event* event);

    /// Moves the anchor to a world point without moving the picture on the screen.
    void achorMagic(const engine::Vec2& worldPoint);
    /// The sticker's window on the screen: its world bottom-left corner and its size under every scale above
    /// it (mirrored scales count as positive ones).
    engine::Rect getViewRect() const;

    void onEnter() override;
    /// A sticker taken off the stage while held lets go of its hold.
    void onExit() override;

    engine::Sprite* getGhost() const { return ghost_.get(); }
    std::size_t getTouchCount() const { return touches_.size(); }

    /// Called when a release lands outside the active rectangle; the owner removes the sticker.
    StickerCallback deleteCallback;
    /// Called when a first touch picks the sticker up.
    StickerCallback selectCallback;

protected:
    DecoHSLSprite() = default;

private:
    /// The box in the parent's coordinates with its origin taken to world points (its size is not).
    engine::Rect hitBox() const;
    bool holds(const engine::Touch* touch) const;
    void forget(const engine::Touch* touch);
    /// Ends a hold: the class-wide flag goes and the ghost hides.
    void letGo();

    float minScale_ = 0.3f;
    float maxScale_ = 1.2f;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    std::vector<engine::RefPtr<engine::Touch>> touches_;
    sticker::TwoFingers pinch_;
    engine::RefPtr<engine::Sprite> ghost_;
    std::string fileName_;
    engine::Rect activeRect_;
};
