#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class DrawNode;
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

/// The measuring tape: a white band with orange tick dots every 15 points between a start point the owner
/// sets and an end point that follows the finger while the tape is enabled, a head picture at the start and
/// a tail picture at the end, both turned along the tape. Releasing the finger reports the length.
///
/// The tape lives in its parent's coordinates (its own position stays at the origin, its size the window).
/// Its touch listener is made at the first action step after it comes on stage and swallows only when the
/// tape was enabled at that moment.
class TapeMeasure : public engine::Layer {
public:
    using DistanceDelegate = std::function<void(float length)>;

    static constexpr float kTickSpacing = 15.0f;
    static constexpr float kBandRadius = 5.0f;
    static constexpr float kLargeTick = 3.0f;
    static constexpr float kSmallTick = 2.0f;

    /// Autoreleased, or null when the layer cannot be set up.
    static TapeMeasure* createWithFile(const std::string& headFile, const std::string& tailFile);
    ~TapeMeasure() override;

    /// Draw node, then the two pictures (hidden), the per-frame update and the deferred listener.
    virtual bool initWithFile(const std::string& headFile, const std::string& tailFile);

    virtual engine::DrawNode* getDrawNode() const { return drawNode_; }
    virtual void setDrawNode(engine::DrawNode* node) { drawNode_ = node; }
    virtual engine::Sprite* getHeaderSprite() const { return header_; }
    virtual void setHeaderSprite(engine::Sprite* sprite) { header_ = sprite; }
    virtual engine::Sprite* getTailSprite() const { return tail_; }
    virtual void setTailSprite(engine::Sprite* sprite) { tail_ = sprite; }
    virtual const engine::Vec2& getStartPosition() const { return start_; }
    virtual void setStartPosition(const engine::Vec2& point) { start_ = point; }
    virtual const engine::Vec2& getEndPosition() const { return end_; }
    virtual void setEndPosition(const engine::Vec2& point) { end_ = point; }
    /// While set, the tape is redrawn every frame.
    virtual bool getDirty() const { return dirty_; }
    virtual void setDirty(bool dirty) { dirty_ = dirty; }
    /// While set, the end follows the finger and drawing happens.
    virtual bool getEnable() const { return enable_; }
    virtual void setEnable(bool enable) { enable_ = enable; }
    virtual DistanceDelegate getDistanceDelegate() const { return distanceDelegate_; }
    virtual void setDistanceDelegate(DistanceDelegate delegate) { distanceDelegate_ = std::move(delegate); }

    /// A hidden tape refuses; otherwise a touch inside the tape's box (in the parent) is taken and sets
    /// the redraw flag.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    /// As a move, then the length to the distance delegate, when one is set.
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void update(float dt) override;

    /// Draws the band, the ticks and the pictures between the two points; nothing while disabled.
    void drawTapeMeasure();
    /// Both points to the origin, pictures hidden, nothing drawn, redraw flag set.
    void clearAll();
    void registerMaskEvent();
    void unRegisterEvent();
    bool hasListener() const { return static_cast<bool>(listener_); }

    /// Dots a tape of `length` points carries: length / 15 + 1, truncated.
    static int tickCount(float length);
    /// The angle from `start` to `end` in radians; -pi when they coincide.
    static float directionOf(const engine::Vec2& start, const engine::Vec2& end);

protected:
    TapeMeasure() = default;

private:
    engine::Vec2 touchInParent(const engine::Touch* touch) const;

    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    engine::DrawNode* drawNode_ = nullptr; // children of the tape
    engine::Sprite* header_ = nullptr;
    engine::Sprite* tail_ = nullptr;
    engine::Vec2 start_;
    engine::Vec2 end_;
    bool dirty_ = false;
    bool enable_ = true;
    DistanceDelegate distanceDelegate_;
};
