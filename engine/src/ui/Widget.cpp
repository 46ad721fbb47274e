/*
 * Gives a scene node a press state, touch handling, natural or fixed sizing and a list of drawn
 * parts. A touch enters through the listener, passes the enabled and hit tests, is offered to the
 * widget ancestors and then reaches the widget's own callbacks; an ancestor may claim it with
 * cancelTouchForScroll. touchHeld_ and touchTakenByAncestor_ carry that state from one touch event
 * to the next. Size changes end in onSizeChanged, which refits the parts before the children's
 * layouts.
 */
#include "engine/ui/Widget.h"

#include "UiSupport.h"
#include "engine/draw/ClippingNode.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutComponent.h"
#include "engine/ui/LayoutParameter.h"

namespace engine::ui {

Widget* Widget::create() {
    auto* widget = new Widget();
    return detail::autoreleasedOrNull(widget, widget->init());
}

Widget::Widget() = default;

// The listener's handlers hold a bare pointer to this widget, so the listener must leave the
// dispatcher before the widget is gone.
Widget::~Widget() {
    if (touchListener_) getEventDispatcher()->removeEventListener(touchListener_.get());
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

// ---- states ----

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Overwrites an earlier setBright: after setBright(false), setEnabled(true) shows the widget
    // bright again. Dimming alone does not stop touches.
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    refreshLook();
}

void Widget::setBrightStyle(BrightStyle style) {
    brightStyle_ = style;
    refreshLook();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    refreshLook();
}

// Not bright outranks pressed, and pressed outranks normal. A widget dimmed while highlighted
// shows the disabled look, and returns to the pressed one if brightened before the highlight ends.
void Widget::refreshLook() {
    if (!bright_) {
        onPressStateChangedToDisabled();
    } else if (highlighted_ || brightStyle_ == BrightStyle::HIGHLIGHT) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

// ---- touches ----

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        registerTouchListener();
    } else if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
        // No end event will come to clear this now, and cancelTouchForScroll must not act on a
        // touch nobody follows.
        touchHeld_ = false;
    }
}

// Runs from setTouchEnabled and from each onEnter, so it may meet a listener already made or
// registered; the two checks prevent a second one.
void Widget::registerTouchListener() {
    if (!touchListener_) {
        touchListener_ = EventListenerTouchOneByOne::create();
        touchListener_->setSwallowTouches(swallowTouches_);
        touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    }
    if (!touchListener_->isRegistered()) {
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

bool Widget::containsWorldPoint(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0.0f, 0.0f, contentSize_.width, contentSize_.height).containsPoint(local);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    return isAncestorsVisible() && containsWorldPoint(worldPoint) &&
           isClippingParentContainsPoint(worldPoint);
}

bool Widget::isAncestorsVisible() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Widget::isAncestorsEnabled() const {
    for (const Widget* widget = this; widget; widget = widget->getWidgetParent()) {
        if (!widget->isEnabled()) return false;
    }
    return true;
}

// The walk starts at the parent, so a widget's own clipping does not limit its touches. A button
// half scrolled out of a clipping Layout answers on the half inside it, though containsWorldPoint
// accepts both.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (const auto* layout = dynamic_cast<const Layout*>(node)) {
            if (layout->isClippingEnabled() && !layout->containsWorldPoint(worldPoint)) return false;
        } else if (const auto* clipper = dynamic_cast<const ClippingNode*>(node)) {
            const Node* stencil = clipper->getStencil();
            if (!stencil || clipper->isInverted()) continue;
            // The stencil counts as its bounding box, given in the clipper's space, so a point in
            // a transparent corner of it still passes.
            if (!stencil->getBoundingBox().containsPoint(clipper->convertToNodeSpace(worldPoint)))
                return false;
        }
    }
    return true;
}

Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    touchHeld_ = false;
    touchTakenByAncestor_ = false;
    if (!isEnabled() || !isAncestorsEnabled()) return false;
    const Vec2 location = touch->getLocation();
    if (!hitTest(location)) return false;
    // A callback may drop the last other reference to the widget; this one keeps it alive until
    // the handler is done.
    RefPtr<Widget> keep(this);
    touchBeganPosition_ = location;
    touchMovePosition_ = location;
    // Must be set before the ancestors hear of the touch, since cancelTouchForScroll ignores a
    // touch that is not held.
    touchHeld_ = true;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchMovePosition_ = touch->getLocation();
    // After a takeover the ancestors still get the moves, but the widget's highlight and callback
    // stay out of it.
    if (touchTakenByAncestor_) {
        propagateTouchEvent(TouchEventType::MOVED, this, touch);
        return;
    }
    setHighlighted(hitTest(touchMovePosition_));
    propagateTouchEvent(TouchEventType::MOVED, this, touch);
    // An ancestor may have taken the touch during the propagation.
    if (!touchTakenByAncestor_) moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchEndPosition_ = touch->getLocation();
    // Cleared before the propagation, so that an ancestor cannot take over now and turn the
    // release into a cancel.
    touchHeld_ = false;
    propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // cancelTouchForScroll has already dropped the highlight and sent CANCELED, so the flag is all
    // that is left to reset.
    if (touchTakenByAncestor_) {
        touchTakenByAncestor_ = false;
        return;
    }
    const bool inside = hitTest(touchEndPosition_);
    setHighlighted(false);
    if (inside) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchEndPosition_ = touch->getLocation();
    touchHeld_ = false;
    propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    if (touchTakenByAncestor_) {
        touchTakenByAncestor_ = false;
        return;
    }
    setHighlighted(false);
    cancelUpEvent();
}

// Lets an ancestor claim a touch that began here. When this happens during a move, the callback
// gets one CANCELED, no further MOVED or ENDED, and the release makes no click. A second call does
// nothing.
void Widget::cancelTouchForScroll() {
    if (!touchHeld_ || touchTakenByAncestor_) return;
    touchTakenByAncestor_ = true;
    setHighlighted(false);
    cancelUpEvent();
}

// Hands the event up with the original sender, so an ancestor can tell whose touch it is.
// propagateTouchEvents_ is checked at the sender, not on the way up.
void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (!propagateTouchEvents_) return;
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::pushDownEvent() {
    // Calling a copy lets the callback replace or clear touchCallback_ without destroying the
    // function that is running.
    if (TouchCallback callback = touchCallback_) callback(this, TouchEventType::BEGAN);
}

void Widget::moveEvent() {
    if (TouchCallback callback = touchCallback_) callback(this, TouchEventType::MOVED);
}

void Widget::releaseUpEvent() {
    RefPtr<Widget> keep(this);
    if (TouchCallback callback = touchCallback_) callback(this, TouchEventType::ENDED);
    // Read after the touch callback has returned, so a click callback swapped or cleared there
    // already counts for this click.
    if (ClickCallback click = clickCallback_) click(this);
}

void Widget::cancelUpEvent() {
    if (TouchCallback callback = touchCallback_) callback(this, TouchEventType::CANCELED);
}

// ---- size and position ----

void Widget::setContentSize(const Size& size) {
    // The request is kept even while the natural size is shown. With ignoreSize_ on and a natural
    // size of 80 x 40, asking for 200 x 100 leaves 80 x 40 in place;
    // ignoreContentAdaptWithSize(false) then applies 200 x 100.
    customSize_ = size;
    const Size applied = ignoreSize_ ? getNaturalSize() : size;
    const bool changed = applied != contentSize_;
    Node::setContentSize(applied);
    if (changed) onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    if (ignore == ignoreSize_) return;
    // A widget that never had a size of its own keeps the one it shows.
    if (!ignore && customSize_ == Size::ZERO) customSize_ = contentSize_;
    ignoreSize_ = ignore;
    const Size keep = customSize_;
    setContentSize(keep);
}

// The parts are refitted on each path, even when the size stays the same; on the last one
// onSizeChanged does it.
void Widget::updateContentSizeFromNatural() {
    if (!ignoreSize_) {
        adaptParts();
        return;
    }
    const Size natural = getNaturalSize();
    if (natural == contentSize_) {
        adaptParts();
        return;
    }
    // Goes straight to Node, because the widget's own setContentSize would overwrite customSize_
    // with the natural size.
    Node::setContentSize(natural);
    onSizeChanged();
}

void Widget::onSizeChanged() {
    adaptParts();
    // The loop runs over a copy, so a layout that changes children_ does not upset it.
    Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) {
        if (LayoutComponent* layout = LayoutComponent::getLayoutComponent(child))
            layout->applyLayout(contentSize_);
    }
}

void Widget::setSizeType(SizeType type) {
    LayoutComponent* layout = LayoutComponent::bindLayoutComponent(this);
    layout->setPercentWidthEnabled(type == SizeType::PERCENT);
    layout->setPercentHeightEnabled(type == SizeType::PERCENT);
    if (type == SizeType::PERCENT) layout->refreshLayout();
}

Widget::SizeType Widget::getSizeType() const {
    const LayoutComponent* layout = LayoutComponent::getLayoutComponent(this);
    // setSizeType switches both axes together, so the width answers for both. Without a component
    // the answer is ABSOLUTE.
    return layout && layout->isPercentWidthEnabled() ? SizeType::PERCENT : SizeType::ABSOLUTE;
}

void Widget::setSizePercent(const Vec2& percent) {
    LayoutComponent* layout = LayoutComponent::bindLayoutComponent(this);
    layout->setPercentWidth(percent.x);
    layout->setPercentHeight(percent.y);
    if (layout->isPercentWidthEnabled()) layout->refreshLayout();
}

Vec2 Widget::getSizePercent() const {
    const LayoutComponent* layout = LayoutComponent::getLayoutComponent(this);
    return layout ? layout->getPercentSize() : Vec2::ZERO;
}

void Widget::setPositionType(PositionType type) {
    LayoutComponent* layout = LayoutComponent::bindLayoutComponent(this);
    layout->setPositionPercentXEnabled(type == PositionType::PERCENT);
    layout->setPositionPercentYEnabled(type == PositionType::PERCENT);
    if (type == PositionType::PERCENT) layout->refreshLayout();
}

Widget::PositionType Widget::getPositionType() const {
    const LayoutComponent* layout = LayoutComponent::getLayoutComponent(this);
    return layout && layout->isPositionPercentXEnabled() ? PositionType::PERCENT : PositionType::ABSOLUTE;
}

void Widget::setPositionPercent(const Vec2& percent) {
    LayoutComponent* layout = LayoutComponent::bindLayoutComponent(this);
    layout->setPositionPercentX(percent.x);
    layout->setPositionPercentY(percent.y);
    if (layout->isPositionPercentXEnabled()) layout->refreshLayout();
}

Vec2 Widget::getPositionPercent() const {
    const LayoutComponent* layout = LayoutComponent::getLayoutComponent(this);
    return layout ? layout->getPositionPercent() : Vec2::ZERO;
}

void Widget::updateSizeAndPosition(const Size& parentSize) {
    if (LayoutComponent* layout = LayoutComponent::getLayoutComponent(this)) layout->applyLayout(parentSize);
}

void Widget::updateSizeAndPosition() {
    if (parent_) updateSizeAndPosition(parent_->getContentSize());
}

void Widget::setLayoutParameter(LayoutParameter* parameter) {
    layoutParameter_ = parameter;
    if (auto* layout = dynamic_cast<Layout*>(parent_)) layout->requestDoLayout();
}

// ---- parts ----

void Widget::addPart(Node* part, std::size_t index) {
    if (!part || parts_.contains(part)) return;
    parts_.insert(index, part);
    // Parts are kept apart from children_, so the widget passes these values on itself; a part
    // added late catches up here.
    part->setGlobalZOrder(globalZOrder_);
    part->updateDisplayedOpacity(displayedOpacity_);
    part->updateDisplayedColor(displayedColor_);
}

void Widget::removePart(Node* part) {
    parts_.eraseObject(part);
}

// ---- Node ----

void Widget::onEnter() {
    Node::onEnter();
    // A cleanup (removal from a parent) drops the listener; a widget that comes back takes touches again.
    if (touchEnabled_) registerTouchListener();
}

void Widget::onExit() {
    // Leaving the stage ends a press silently: the flags and the highlight go, but no CANCELED
    // reaches the callback.
    touchHeld_ = false;
    touchTakenByAncestor_ = false;
    setHighlighted(false);
    Node::onExit();
}

void Widget::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // Parts are visited with the widget's own transform, so they are placed in its space, index 0
    // first.
    for (Node* part : parts_) part->visit(renderer, transform, flags);
}

void Widget::updateDisplayedOpacity(uint8_t parentOpacity) {
    Node::updateDisplayedOpacity(parentOpacity);
    for (Node* part : parts_) part->updateDisplayedOpacity(displayedOpacity_);
}

void Widget::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    for (Node* part : parts_) part->updateDisplayedColor(displayedColor_);
}

void Widget::setGlobalZOrder(float z) {
    Node::setGlobalZOrder(z);
    for (Node* part : parts_) part->setGlobalZOrder(z);
}

} // namespace engine::ui
