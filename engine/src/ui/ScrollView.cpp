#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "UiSupport.h"
#include "engine/draw/DrawNode.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Touch.h"

namespace engine::ui {

namespace {

// Release speeds below this (points per second) do not throw the content.
constexpr float kMinInertiaSpeed = 30.0f;
// An inertial scroll lasts speed / kInertiaSpeedPerSecond seconds, within the limits below.
constexpr float kInertiaSpeedPerSecond = 1500.0f;
constexpr float kMinInertiaSeconds = 0.25f;
constexpr float kMaxInertiaSeconds = 2.0f;
// A history spanning more than this means the finger rested before letting go.
constexpr float kMaxHistorySeconds = 0.5f;
// With bounce, a throw may carry the content this fraction of the view beyond an end.
constexpr float kBounceOvershoot = 0.1f;
constexpr float kBounceBackSeconds = 0.3f;
constexpr float kTimeEpsilon = 1e-4f;
// Pulled beyond an end, the content follows the finger at this fraction of its speed.
constexpr float kOutOfBoundaryDrag = 0.5f;

constexpr float kScrollBarMargin = 4.0f;
constexpr float kScrollBarRadius = 2.0f;
constexpr float kScrollBarMinLength = 12.0f;

float easeOutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

} // namespace

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    return detail::autoreleasedOrNull(view, view->init());
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    if (!inner_) return false;
    Layout::addChild(inner_.get(), 1, std::string());
    scrollBar_ = DrawNode::create();
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    Vec2 position = inner_->getPosition();
    clampIntoBounds(position);
    inner_->setPosition(position);
    refreshScrollBar();
}

void ScrollView::setLayoutType(Type type) {
    type_ = type;
    inner_->setLayoutType(type);
}

// ---- inner container ----

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size fitted(std::max(size.width, contentSize_.width), std::max(size.height, contentSize_.height));
    const Size old = inner_->getContentSize();
    Vec2 position = inner_->getPosition();
    position.y += old.height - fitted.height;
    inner_->setContentSize(fitted);
    clampIntoBounds(position);
    inner_->setPosition(position);
    refreshScrollBar();
}

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    moveInnerContainerTo(position);
}

const Vec2& ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

// ---- bounds ----

float ScrollView::rightBoundary() const {
    return contentSize_.width - inner_->getContentSize().width;
}

float ScrollView::topBoundary() const {
    return contentSize_.height - inner_->getContentSize().height;
}

Vec2 ScrollView::filterByDirection(const Vec2& delta) const {
    switch (direction_) {
        case Direction::NONE:
            return Vec2::ZERO;
        case Direction::VERTICAL:
            return Vec2(0.0f, delta.y);
        case Direction::HORIZONTAL:
            return Vec2(delta.x, 0.0f);
        case Direction::BOTH:
            return delta;
    }
    return delta;
}

Vec2 ScrollView::getHowMuchOutOfBoundary(const Vec2& addition) const {
    const Vec2 position = inner_->getPosition() + addition;
    Vec2 out;
    if (position.x > leftBoundary()) {
        out.x = leftBoundary() - position.x;
    } else if (position.x < rightBoundary()) {
        out.x = rightBoundary() - position.x;
    }
    if (position.y > bottomBoundary()) {
        out.y = bottomBoundary() - position.y;
    } else if (position.y < topBoundary()) {
        out.y = topBoundary() - position.y;
    }
    return filterByDirection(out);
}

bool ScrollView::isOutOfBoundary() const {
    return getHowMuchOutOfBoundary() != Vec2::ZERO;
}
bool ScrollView::isOutOfBoundaryLeft() const {
    return getHowMuchOutOfBoundary().x < 0.0f;
}
bool ScrollView::isOutOfBoundaryRight() const {
    return getHowMuchOutOfBoundary().x > 0.0f;
}
bool ScrollView::isOutOfBoundaryTop() const {
    return getHowMuchOutOfBoundary().y > 0.0f;
}
bool ScrollView::isOutOfBoundaryBottom() const {
    return getHowMuchOutOfBoundary().y < 0.0f;
}

void ScrollView::clampIntoBounds(Vec2& position) const {
    position.x = std::min(leftBoundary(), std::max(rightBoundary(), position.x));
    position.y = std::min(bottomBoundary(), std::max(topBoundary(), position.y));
}

// ---- moving the content ----

void ScrollView::moveInnerContainerTo(const Vec2& position) {
    const Vec2 before = inner_->getPosition();
    if (position == before) return;
    RefPtr<ScrollView> keep(this);
    inner_->setPosition(position);
    refreshScrollBar();
    dispatchEvent(EventType::CONTAINER_MOVED);
    dispatchEvent(EventType::SCROLLING);
    if (position.y <= topBoundary() && before.y > topBoundary()) dispatchEvent(EventType::SCROLL_TO_TOP);
    if (position.y >= bottomBoundary() && before.y < bottomBoundary())
        dispatchEvent(EventType::SCROLL_TO_BOTTOM);
    if (position.x >= leftBoundary() && before.x < leftBoundary()) dispatchEvent(EventType::SCROLL_TO_LEFT);
    if (position.x <= rightBoundary() && before.x > rightBoundary())
        dispatchEvent(EventType::SCROLL_TO_RIGHT);
}

void ScrollView::scrollChildren(const Vec2& delta) {
    Vec2 move = filterByDirection(delta);
    if (move == Vec2::ZERO) return;
    if (!bounceEnabled_) move += getHowMuchOutOfBoundary(move);
    moveInnerContainerTo(inner_->getPosition() + move);
}

void ScrollView::dispatchEvent(EventType type) {
    if (EventCallback callback = eventCallback_) callback(this, type);
}

// ---- jumps and timed scrolls ----

Vec2 ScrollView::percentToPosition(const Vec2& percent) const {
    return Vec2(rightBoundary() * percent.x / 100.0f, topBoundary() * (1.0f - percent.y / 100.0f));
}

void ScrollView::jumpToTop() {
    jumpToPercentVertical(0.0f);
}
void ScrollView::jumpToBottom() {
    jumpToPercentVertical(100.0f);
}
void ScrollView::jumpToLeft() {
    jumpToPercentHorizontal(0.0f);
}
void ScrollView::jumpToRight() {
    jumpToPercentHorizontal(100.0f);
}
void ScrollView::jumpToTopLeft() {
    jumpToPercentBothDirection(Vec2(0.0f, 0.0f));
}
void ScrollView::jumpToTopRight() {
    jumpToPercentBothDirection(Vec2(100.0f, 0.0f));
}
void ScrollView::jumpToBottomLeft() {
    jumpToPercentBothDirection(Vec2(0.0f, 100.0f));
}
void ScrollView::jumpToBottomRight() {
    jumpToPercentBothDirection(Vec2(100.0f, 100.0f));
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    Vec2 position(inner_->getPositionX(), percentToPosition(Vec2(0.0f, percent)).y);
    clampIntoBounds(position);
    moveInnerContainerTo(position);
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    Vec2 position(percentToPosition(Vec2(percent, 0.0f)).x, inner_->getPositionY());
    clampIntoBounds(position);
    moveInnerContainerTo(position);
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    stopAutoScroll();
    Vec2 position = percentToPosition(percent);
    clampIntoBounds(position);
    moveInnerContainerTo(position);
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollToPercentVertical(0.0f, seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollToPercentVertical(100.0f, seconds, attenuated);
}
void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    scrollToPercentHorizontal(0.0f, seconds, attenuated);
}
void ScrollView::scrollToRight(float seconds, bool attenuated) {
    scrollToPercentHorizontal(100.0f, seconds, attenuated);
}
void ScrollView::scrollToTopLeft(float seconds, bool attenuated) {
    scrollToPercentBothDirection(Vec2(0.0f, 0.0f), seconds, attenuated);
}
void ScrollView::scrollToTopRight(float seconds, bool attenuated) {
    scrollToPercentBothDirection(Vec2(100.0f, 0.0f), seconds, attenuated);
}
void ScrollView::scrollToBottomLeft(float seconds, bool attenuated) {
    scrollToPercentBothDirection(Vec2(0.0f, 100.0f), seconds, attenuated);
}
void ScrollView::scrollToBottomRight(float seconds, bool attenuated) {
    scrollToPercentBothDirection(Vec2(100.0f, 100.0f), seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const Vec2 destination(inner_->getPositionX(), percentToPosition(Vec2(0.0f, percent)).y);
    startAutoScrollToDestination(destination, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const Vec2 destination(percentToPosition(Vec2(percent, 0.0f)).x, inner_->getPositionY());
    startAutoScrollToDestination(destination, seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated) {
    startAutoScrollToDestination(percentToPosition(percent), seconds, attenuated);
}

void ScrollView::startAutoScrollToDestination(const Vec2& destination, float seconds, bool attenuated,
                                              bool unbounded) {
    Vec2 target = destination;
    if (!unbounded) clampIntoBounds(target);
    autoScrollStart_ = inner_->getPosition();
    autoScrollTarget_ = target;
    autoScrollSeconds_ = std::max(0.0f, seconds);
    autoScrollElapsed_ = 0.0f;
    autoScrollAttenuated_ = attenuated;
    autoScrollIsBounce_ = false;
    autoScrolling_ = true;
    // A zero duration lands at once; otherwise the frames carry the content.
    if (autoScrollSeconds_ <= 0.0f) update(0.0f);
}

void ScrollView::stopAutoScroll() {
    autoScrolling_ = false;
}

bool ScrollView::startBounceBackIfNeeded() {
    if (!bounceEnabled_) return false;
    const Vec2 out = getHowMuchOutOfBoundary();
    if (out == Vec2::ZERO) return false;
    if (out.y > 0.0f) dispatchEvent(EventType::BOUNCE_TOP);
    if (out.y < 0.0f) dispatchEvent(EventType::BOUNCE_BOTTOM);
    if (out.x < 0.0f) dispatchEvent(EventType::BOUNCE_LEFT);
    if (out.x > 0.0f) dispatchEvent(EventType::BOUNCE_RIGHT);
    startAutoScrollToDestination(inner_->getPosition() + out, kBounceBackSeconds, true);
    autoScrollIsBounce_ = true;
    return true;
}

void ScrollView::startInertiaScroll(const Vec2& velocity) {
    const float speed = velocity.length();
    const float seconds =
        std::min(kMaxInertiaSeconds, std::max(kMinInertiaSeconds, speed / kInertiaSpeedPerSecond));
    // The decelerating curve starts at three times its mean speed: this distance matches the release speed.
    Vec2 target = inner_->getPosition() + velocity * (seconds / 3.0f);
    if (bounceEnabled_) {
        const float overX = contentSize_.width * kBounceOvershoot,
                    overY = contentSize_.height * kBounceOvershoot;
        target.x = std::min(leftBoundary() + overX, std::max(rightBoundary() - overX, target.x));
        target.y = std::min(bottomBoundary() + overY, std::max(topBoundary() - overY, target.y));
    } else {
        clampIntoBounds(target);
    }
    startAutoScrollToDestination(target, seconds, true, true);
}

void ScrollView::update(float dt) {
    clock_ += dt;
    if (!autoScrolling_) return;
    RefPtr<ScrollView> keep(this);
    autoScrollElapsed_ += dt;
    // Frame times summed in floats fall a hair short of the duration; that hair is the end.
    const bool done = autoScrollElapsed_ >= autoScrollSeconds_ - kTimeEpsilon;
    const float t = done ? 1.0f : autoScrollElapsed_ / autoScrollSeconds_;
    const float progress = autoScrollAttenuated_ ? easeOutCubic(t) : t;
    const Vec2 position =
        t >= 1.0f ? autoScrollTarget_ : autoScrollStart_ + (autoScrollTarget_ - autoScrollStart_) * progress;
    moveInnerContainerTo(position);
    // A listener may have stopped or restarted the scroll.
    if (t < 1.0f || !autoScrolling_ || autoScrollTarget_ != position) return;

    autoScrolling_ = false;
    const bool wasBounce = autoScrollIsBounce_;
    onAutoScrollFinished();
    dispatchEvent(EventType::AUTOSCROLL_ENDED);
    if (autoScrolling_ || pressed_) return;
    if (!wasBounce && startBounceBackIfNeeded()) return;
    dispatchEvent(EventType::SCROLLING_ENDED);
}

// ---- touches ----

bool ScrollView::calculateCurrAndPrevTouchPoints(Touch* touch, Vec2* current, Vec2* previous) const {
    if (!touch) return false;
    if (current) *current = convertToNodeSpace(touch->getLocation());
    if (previous) *previous = convertToNodeSpace(touch->getPreviousLocation());
    return true;
}

void ScrollView::gatherTouchMove(const Vec2& delta) {
    const float seconds = static_cast<float>(clock_ - lastTouchMoveTime_);
    lastTouchMoveTime_ = clock_;
    touchMoveHistory_.push_back(TouchMoveSample{delta, seconds});
    while (touchMoveHistory_.size() > kTouchMoveHistorySize) touchMoveHistory_.pop_front();
}

Vec2 ScrollView::calculateTouchMoveVelocity() const {
    if (touchMoveHistory_.empty()) return Vec2::ZERO;
    Vec2 distance;
    float seconds = 0.0f;
    for (const TouchMoveSample& sample : touchMoveHistory_) {
        distance += sample.delta;
        seconds += sample.seconds;
    }
    if (seconds <= 0.0f || seconds > kMaxHistorySeconds) return Vec2::ZERO;
    return distance / seconds;
}

void ScrollView::handlePressLogic(Touch*) {
    stopAutoScroll();
    pressed_ = true;
    touchMoveHistory_.clear();
    lastTouchMoveTime_ = clock_;
    dispatchEvent(EventType::SCROLLING_BEGAN);
}

void ScrollView::handleMoveLogic(Touch* touch) {
    Vec2 current, previous;
    if (!calculateCurrAndPrevTouchPoints(touch, &current, &previous)) return;
    Vec2 delta = current - previous;
    if (bounceEnabled_ && getHowMuchOutOfBoundary(filterByDirection(delta)) != Vec2::ZERO) {
        delta = delta * kOutOfBoundaryDrag;
    }
    scrollChildren(delta);
    gatherTouchMove(filterByDirection(delta));
}

void ScrollView::handleReleaseLogic(Touch* touch) {
    Vec2 current, previous;
    if (calculateCurrAndPrevTouchPoints(touch, &current, &previous)) {
        gatherTouchMove(filterByDirection(current - previous));
    }
    pressed_ = false;
    if (startBounceBackIfNeeded()) return;
    if (inertiaEnabled_) {
        const Vec2 velocity = filterByDirection(calculateTouchMoveVelocity());
        if (velocity.length() > kMinInertiaSpeed) {
            startInertiaScroll(velocity);
            return;
        }
    }
    dispatchEvent(EventType::SCROLLING_ENDED);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    const bool claimed = Widget::onTouchBegan(touch, event);
    if (claimed) handlePressLogic(touch);
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    if (pressed_ && !touchTakenByAncestor_) handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    const bool mine = pressed_ && !touchTakenByAncestor_;
    Widget::onTouchEnded(touch, event);
    if (mine) {
        handleReleaseLogic(touch);
    } else {
        pressed_ = false;
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    const bool mine = pressed_ && !touchTakenByAncestor_;
    Widget::onTouchCancelled(touch, event);
    if (mine) {
        handleReleaseLogic(touch);
    } else {
        pressed_ = false;
    }
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (!touchEnabled_ || direction_ == Direction::NONE) {
        Widget::interceptTouchEvent(event, sender, touch);
        return;
    }
    RefPtr<ScrollView> keep(this);
    switch (event) {
        case TouchEventType::BEGAN:
            watchingChildTouch_ = true;
            draggingChildTouch_ = false;
            handlePressLogic(touch);
            break;
        case TouchEventType::MOVED:
            if (!watchingChildTouch_) break;
            if (!draggingChildTouch_) {
                const float travelled = (touch->getLocation() - sender->getTouchBeganPosition()).length();
                if (travelled <= kScrollThreshold) break;
                draggingChildTouch_ = true;
                sender->cancelTouchForScroll();
            }
            handleMoveLogic(touch);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            if (!watchingChildTouch_) break;
            watchingChildTouch_ = false;
            draggingChildTouch_ = false;
            handleReleaseLogic(touch);
            break;
    }
}

// ---- children ----

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    inner_->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    inner_->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

Node* ScrollView::getChildByTag(int tag) const {
    return inner_->getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const {
    return inner_->getChildByName(name);
}

// ---- stage and drawing ----

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    scrollBarEnabled_ = enabled;
    refreshScrollBar();
}

void ScrollView::setScrollBarColor(const Color3B& color) {
    scrollBarColor_ = color;
    refreshScrollBar();
}

void ScrollView::setScrollBarOpacity(uint8_t opacity) {
    scrollBarOpacity_ = opacity;
    refreshScrollBar();
}

void ScrollView::refreshScrollBar() {
    if (!scrollBar_) return;
    scrollBar_->clear();
    if (!scrollBarEnabled_) return;
    const Color4F color(scrollBarColor_, scrollBarOpacity_ / 255.0f);
    const Size& inner = inner_->getContentSize();
    const Vec2& position = inner_->getPosition();
    const float w = contentSize_.width, h = contentSize_.height;
    auto along = [](float low, float high, float value) {
        return high > low ? std::min(1.0f, std::max(0.0f, (value - low) / (high - low))) : 0.0f;
    };
    const bool vertical = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    const bool horizontal = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    if (vertical && inner.height > h) {
        const float track = h - 2.0f * kScrollBarMargin;
        const float length = std::min(track, std::max(kScrollBarMinLength, track * h / inner.height));
        // 0 at the top end, 1 at the bottom end.
        const float f = along(topBoundary(), bottomBoundary(), position.y);
        const float top = h - kScrollBarMargin - f * (track - length);
        const float x = w - kScrollBarMargin - kScrollBarRadius;
        scrollBar_->drawSegment(Vec2(x, top - length + kScrollBarRadius), Vec2(x, top - kScrollBarRadius),
                                kScrollBarRadius, color);
    }
    if (horizontal && inner.width > w) {
        const float track = w - 2.0f * kScrollBarMargin;
        const float length = std::min(track, std::max(kScrollBarMinLength, track * w / inner.width));
        // 0 at the left end, 1 at the right end.
        const float f = 1.0f - along(rightBoundary(), leftBoundary(), position.x);
        const float left = kScrollBarMargin + f * (track - length);
        const float y = kScrollBarMargin + kScrollBarRadius;
        scrollBar_->drawSegment(Vec2(left + kScrollBarRadius, y), Vec2(left + length - kScrollBarRadius, y),
                                kScrollBarRadius, color);
    }
}

void ScrollView::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!visible_ || !renderer) {
        Layout::visit(renderer, parentTransform, parentFlags);
        return;
    }
    if (layoutDirty_) forceDoLayout();
    const bool clip = clippingEnabled_;
    if (clip) {
        const Rect box = clippingRect(parentTransform);
        renderer->addCommand(CustomCommand(globalZOrder_, [renderer, box] { renderer->pushScissor(box); }));
    }
    Widget::visit(renderer, parentTransform, parentFlags);
    if (scrollBarEnabled_ && scrollBar_) {
        scrollBar_->setGlobalZOrder(globalZOrder_);
        scrollBar_->updateDisplayedOpacity(displayedOpacity_);
        scrollBar_->visit(renderer, transform(parentTransform), parentFlags);
    }
    if (clip) renderer->addCommand(CustomCommand(globalZOrder_, [renderer] { renderer->popScissor(); }));
}

} // namespace engine::ui
