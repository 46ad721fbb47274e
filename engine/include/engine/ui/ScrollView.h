#pragma once

#include <deque>
#include <functional>

#include "engine/draw/DrawNode.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

/// A panel that shows a window onto a larger inner container and lets the finger move it.
///
/// Geometry: the inner container is a Layout child anchored at its bottom-left corner, at least as large as
/// the view; its position is its bottom-left corner in the view. At the top it sits at y = view height -
/// inner height, at the bottom at y = 0, at the left end at x = 0, at the right end at x = view width -
/// inner width. Children added to the scroll view go into the inner container.
///
/// Touches: a drag on the view, or a drag that began on a child widget and travelled past
/// Widget::kScrollThreshold (the child then gets CANCELED), runs `handlePressLogic`, `handleMoveLogic` for
/// each move and `handleReleaseLogic`. Each move step is recorded with the seconds since the previous one
/// in the touch-move history; on release the speed over that history starts an inertial, decelerating
/// scroll. Without bounce the container never leaves its bounds; with bounce it can be pulled beyond them
/// (at half the finger's speed) and springs back after release. Time is the view's own frame time: the
/// sum of the `update` steps it has had since entering the stage (the director's steps).
///
/// Timed scrolls move at constant speed, or decelerate when `attenuated`; touching the view stops them.
/// Percentages run from 0 (top, left) to 100 (bottom, right). The view draws thin scroll bars when enabled.
/// It clips its children by default.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED,
    };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    /// One recorded drag step: the move in the view's coordinates and the seconds since the step before.
    struct TouchMoveSample {
        Vec2 delta;
        float seconds = 0.0f;
    };
    /// How many recent steps the release speed is taken from.
    static constexpr std::size_t kTouchMoveHistorySize = 5;

    static ScrollView* create();
    bool init() override;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    // ---- inner container ----
    Layout* getInnerContainer() const { return inner_.get(); }
    /// Grows to at least the view size; the container keeps its top edge where it was, within bounds.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    /// Moves the container's bottom-left corner to `position` as given (no bounds).
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // ---- jumps (immediate) ----
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    void jumpToTopRight();
    void jumpToBottomLeft();
    void jumpToBottomRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);

    // ---- timed scrolls over `seconds` ----
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToTopLeft(float seconds, bool attenuated);
    void scrollToTopRight(float seconds, bool attenuated);
    void scrollToBottomLeft(float seconds, bool attenuated);
    void scrollToBottomRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated);
    /// Stops a timed, inertial or bounce-back scroll where it is.
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }
    /// True while a finger drags the view.
    bool isScrolling() const { return pressed_; }

    // ---- behaviour ----
    void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
    bool isBounceEnabled() const { return bounceEnabled_; }
    void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const { return scrollBarEnabled_; }
    void setScrollBarColor(const Color3B& color);
    void setScrollBarOpacity(uint8_t opacity);

    void addEventListener(const EventCallback& callback) { eventCallback_ = callback; }
    /// Arranges the inner container's children.
    void setLayoutType(Type type) override;

    // ---- children go to the inner container ----
    using Layout::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;

    // ---- touches and frames ----
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
    void update(float dt) override;
    void onEnter() override;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ScrollView() = default;

    /// A finger went down on the view (or a child): stops any auto scroll and starts a new history.
    virtual void handlePressLogic(Touch* touch);
    /// One drag step: moves the content by the step and records it.
    virtual void handleMoveLogic(Touch* touch);
    /// The finger went up: records the last step, then springs back, throws the content or stops.
    virtual void handleReleaseLogic(Touch* touch);

    /// The touch's current and previous locations in the view's coordinates; false when the view cannot
    /// convert them (not on stage).
    bool calculateCurrAndPrevTouchPoints(Touch* touch, Vec2* current, Vec2* previous) const;
    /// Moves the content by `delta` along the scroll direction: held in its bounds without bounce, free with
    /// it. Sends the scrolling events.
    virtual void scrollChildren(const Vec2& delta);
    /// Records a drag step with the seconds since the previous record (or the press).
    void gatherTouchMove(const Vec2& delta);
    /// Points per second over the history; zero when it is empty or spans more than half a second (the
    /// finger rested before letting go).
    Vec2 calculateTouchMoveVelocity() const;
    /// Throws the content at `velocity` (points per second): it decelerates to a stop, never further than
    /// the bounds (plus a short overshoot with bounce).
    virtual void startInertiaScroll(const Vec2& velocity);
    /// Springs the content back into its bounds when it is out of them; false when it is inside.
    bool startBounceBackIfNeeded();
    /// Moves the content to `destination` over `seconds` (clamped into the bounds unless `unbounded`).
    void startAutoScrollToDestination(const Vec2& destination, float seconds, bool attenuated,
                                      bool unbounded = false);
    /// Called when an auto scroll reaches its destination (before AUTOSCROLL_ENDED is sent).
    virtual void onAutoScrollFinished() {}

    /// The move that would bring the content (moved by `addition`) back into its bounds; zero inside.
    Vec2 getHowMuchOutOfBoundary(const Vec2& addition = Vec2::ZERO) const;
    bool isOutOfBoundary() const;
    bool isOutOfBoundaryLeft() const;
    bool isOutOfBoundaryRight() const;
    bool isOutOfBoundaryTop() const;
    bool isOutOfBoundaryBottom() const;
    /// The bounds of the container's position: left end (max x) to right end (min x), top (min y) to
    /// bottom (max y).
    float leftBoundary() const { return 0.0f; }
    float rightBoundary() const;
    float topBoundary() const;
    float bottomBoundary() const { return 0.0f; }
    /// Keeps the movement along the scroll direction only.
    Vec2 filterByDirection(const Vec2& delta) const;
    /// Moves the container to `position` and sends the events for the move.
    void moveInnerContainerTo(const Vec2& position);
    void dispatchEvent(EventType type);

    void onSizeChanged() override;
    /// The view itself holds only the inner container, which arranges its own children.
    void doLayout() override {}

    Direction direction_ = Direction::VERTICAL;
    RefPtr<Layout> inner_;
    bool bounceEnabled_ = false;
    bool inertiaEnabled_ = true;

    /// The recent drag steps, oldest first, at most kTouchMoveHistorySize; derived move handlers feed it
    /// through `gatherTouchMove`.
    std::deque<TouchMoveSample> touchMoveHistory_;
    /// The view's frame time (seconds) and its value at the last recorded step.
    double clock_ = 0.0;
    double lastTouchMoveTime_ = 0.0;
    bool pressed_ = false;
    /// True while a child's touch is being watched for a drag, and once it has become one.
    bool watchingChildTouch_ = false;
    bool draggingChildTouch_ = false;

    bool autoScrolling_ = false;
    bool autoScrollAttenuated_ = false;
    bool autoScrollIsBounce_ = false;
    Vec2 autoScrollStart_;
    Vec2 autoScrollTarget_;
    float autoScrollSeconds_ = 0.0f;
    float autoScrollElapsed_ = 0.0f;

    bool scrollBarEnabled_ = true;
    Color3B scrollBarColor_ = Color3B(52, 65, 87);
    uint8_t scrollBarOpacity_ = 120;
    RefPtr<DrawNode> scrollBar_;

    EventCallback eventCallback_;

private:
    Vec2 percentToPosition(const Vec2& percent) const;
    void clampIntoBounds(Vec2& position) const;
    void refreshScrollBar();
};

} // namespace engine::ui
