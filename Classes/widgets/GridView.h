#pragma once

#include <functional>

#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

class Adapter;

/// A clipped grid of owner-made item nodes that scrolls along one axis: it lays the items out in rows and
/// columns, follows the finger, glides on after release (the speed shrinks by 0.9 every frame), springs
/// back in 0.3 s when pulled past an end and reports a tap (at most 10 points of travel) with the item's
/// 1-based index. The grid is anchored at its centre; its items live in a container that it moves.
class GridView : public engine::Layer {
public:
    enum Direction { HORIZONTAL = 0, VERTICAL = 1 };
    enum ScrollState {
        DRAG_BEGAN = 0,
        AUTO_SCROLL_BEGAN = 1,
        AUTO_SCROLLING = 2,
        DRAGGING = 3,
        AUTO_SCROLL_ENDED = 4,
        RELEASED = 5,
    };
    using ItemClickCallback = std::function<void(GridView* grid, long index)>;
    using ScrollCallback = std::function<void(ScrollState state, float offset)>;

    /// Travel (points) beyond which a touch is a drag and no longer a tap.
    static constexpr float kTapThreshold = 10.0f;
    /// Seconds of a bounce-back or page snap.
    static constexpr float kAdjustSeconds = 0.3f;

    /// A grid with a window of `viewSize` points, autoreleased; null when it cannot be initialised.
    static GridView* create(const engine::Size& viewSize);
    ~GridView() override;

    virtual bool initWithSize(const engine::Size& viewSize);

    /// Horizontal: `count` rows, pages of the view width; vertical (any other value): `count` columns,
    /// pages of the view height. Call it before adding items.
    void setDirection(Direction direction, int count);
    Direction getDirection() const { return direction_; }
    void setVSpace(float space);
    void setHSpace(float space);
    void setMargins(float top, float left, float right, float bottom);
    void setOnItemClick(const ItemClickCallback& callback) { itemClick_ = callback; }
    void setScrollCallback(const ScrollCallback& callback) { scrollCallback_ = callback; }
    void setGlideEnabled(bool enabled) { glideEnabled_ = enabled; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    void setMovable(bool movable) { movable_ = movable; }

    /// Retains `adapter` (null allowed) and releases the previous one. Adapters call it themselves.
    void setAdapter(Adapter* adapter);
    Adapter* getAdapter() const { return adapter_.get(); }

    /// Appends `node` (not yet an item) to the items and the container.
    void addGridChild(engine::Node* node);
    void addGridChildren(const engine::Vector<engine::Node*>& nodes);
    /// Takes `node` out of the items and the container; anything else is ignored. A finger resting on it
    /// loses it: the release reports no tap.
    void removeItem(engine::Node* node);
    /// The item at the 1-based `index`, null outside 1..count.
    engine::Node* getItemNode(long index) const;
    const engine::Vector<engine::Node*>& getItems() const { return items_; }
    engine::Node* getContainer() const { return container_.get(); }
    /// Lays the items out again before the next draw and lets the adapter redecorate them.
    void refresh();

    /// Asks for an automatic scroll to the start (left or top) taking `seconds`, carried out two or three
    /// frames later; `jump` first puts the content at the other end. A later request replaces a waiting
    /// one. Zero or fewer seconds put the content at its target at once.
    void scrollToLeftAndTop(float seconds, bool jump);
    /// The same towards the end (right or bottom).
    void scrollToRightAndBottom(float seconds, bool jump);
    /// Points along the axis from the start (0); the end is `getMaxOffset`.
    void setContentOffset(float offset);
    float getContentOffset() const;
    float getMaxOffset() const;
    bool isAutoScrolling() const { return autoScrolling_; }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    /// The window on the screen in world points: the grid's bottom-left corner and its view size scaled by
    /// the grid's and its ancestors' scales (rotation is not taken into account).
    engine::Rect getViewRect() const;

    /// Lays the items out when something changed since the last layout.
    void doLayout();

    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    void update(float dt) override;

    virtual bool touchBegin(engine::Touch* touch, engine::Event* event);
    virtual void touchMove(engine::Touch* touch, engine::Event* event);
    virtual void touchEnd(engine::Touch* touch, engine::Event* event);
    virtual void touchCancel(engine::Touch* touch, engine::Event* event);
    virtual void handleMoveLogic(engine::Touch* touch);
    virtual void handleReleaseLogic(engine::Touch* touch);

protected:
    GridView() = default;

private:
    enum class Target { Start, End };

    bool horizontal() const { return direction_ == HORIZONTAL; }
    float axisPosition() const;
    engine::Vec2 alongAxis(float distance) const;
    void moveContainer(const engine::Vec2& delta);
    void countRowAndCol();
    float totalWidth() const;
    float totalHeight() const;
    void verticalLayout();
    void horizontalLayout();
    engine::Node* getTouchNode(const engine::Vec2& location) const;
    void decelerateScrolling(float dt);
    void countAdjustDistance();
    float getAdjustDistance() const;
    bool isOutOfOffset() const;
    void startAutoScroll(float distance, float seconds);
    void autoScroll(float dt);
    void requestScroll(Target target, float seconds, bool jump);
    void carryOutScroll();
    void report(ScrollState state);
    void forgetTouchedItem();

    float movedDistance_ = 0.0f;
    engine::Node* touchedItem_ = nullptr;  // always one of items_, which keeps it alive
    ItemClickCallback itemClick_;
    bool autoScrolling_ = false;
    bool autoScrollStarting_ = false;
    float autoScrollRemaining_ = 0.0f;
    float autoScrollSpeed_ = 0.0f;
    int pageSize_ = 0;
    engine::Vec2 velocity_;
    engine::Vec2 containerAtTouchBegan_;
    bool glideEnabled_ = true;
    bool pagingEnabled_ = false;
    bool movable_ = true;
    bool dragging_ = false;

    bool scrollPending_ = false;
    int scrollFrames_ = 0;
    float scrollSeconds_ = 0.0f;
    bool scrollJump_ = false;
    Target scrollTarget_ = Target::Start;
    ScrollCallback scrollCallback_;

    bool layoutDirty_ = false;
    int rows_ = 1;
    int columns_ = 1;
    float upperLimit_ = 0.0f;
    float lowerLimit_ = 0.0f;
    float topMargin_ = 0.0f, leftMargin_ = 0.0f, rightMargin_ = 0.0f, bottomMargin_ = 0.0f;
    float hSpace_ = 0.0f;
    float vSpace_ = 0.0f;

    engine::RefPtr<Adapter> adapter_;
    engine::Size viewSize_;
    engine::RefPtr<engine::Layer> container_;
    engine::Vector<engine::Node*> items_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    Direction direction_ = VERTICAL;
};
