/*
 * Draws a measuring tape between a start and an end point and lets a finger pull the end. Touch
 * handlers only store the end point and mark the tape dirty; update, run every frame, does the
 * drawing from start_ and end_. Lifting the finger reports the distance between the two to the
 * delegate.
 */
#include "tailor/TapeMeasure.h"

#include <cmath>

#include "engine/action/CallFunc.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
const engine::Color4F kBandColor(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color4F kTickColor(0.913f, 0.643f, 0.143f, 1.0f);

} // namespace

TapeMeasure* TapeMeasure::createWithFile(const std::string& headFile, const std::string& tailFile) {
    auto* tape = new TapeMeasure();
    if (!tape->initWithFile(headFile, tailFile)) {
        delete tape;
        return nullptr;
    }
    tape->autorelease();
    return tape;
}

TapeMeasure::~TapeMeasure() {
    // The listener's callbacks capture this tape, so it must be taken from the dispatcher before
    // the tape is gone.
    unRegisterEvent();
}

bool TapeMeasure::initWithFile(const std::string& headFile, const std::string& tailFile) {
    if (!engine::Layer::init()) return false;
    drawNode_ = engine::DrawNode::create();
    addChild(drawNode_);
    // A picture that cannot be loaded (logged by the texture cache) leaves an empty sprite in its place.
    header_ = engine::Sprite::create(headFile);
    if (header_ == nullptr) header_ = engine::Sprite::create();
    header_->setVisible(false);
    addChild(header_);
    tail_ = engine::Sprite::create(tailFile);
    if (tail_ == nullptr) tail_ = engine::Sprite::create();
    tail_->setVisible(false);
    addChild(tail_);
    scheduleUpdate();
    // Put off to the first run of the node's actions, so the tape takes no touches until it is on
    // a running scene.
    runAction(engine::CallFunc::create([this] { registerMaskEvent(); }));
    return true;
}

void TapeMeasure::update(float) {
    if (dirty_) drawTapeMeasure();
}

int TapeMeasure::tickCount(float length) {
    // The extra 1 is the tick at the start: a length of 2.5 spacings gives 3 ticks, at 0, 1 and 2
    // spacings, and a length of 0 gives 1.
    return static_cast<int>(length / kTickSpacing + 1.0f);
}

// The angle in radians from start to end. From (0, 0) to (0, 10) `back` is (0, -1) once
// normalized, and negating it gives pi / 2.
float TapeMeasure::directionOf(const engine::Vec2& start, const engine::Vec2& end) {
    const engine::Vec2 back = start - end;
    const float length = back.length();
    // A zero vector stays (0, 0); negated it is (-0, -0), whose angle is -pi.
    const float x = length > 0.0f ? back.x / length : 0.0f;
    const float y = length > 0.0f ? back.y / length : 0.0f;
    return std::atan2(-y, -x);
}

void TapeMeasure::drawTapeMeasure() {
    if (!enable_) return;
    header_->setVisible(true);
    tail_->setVisible(true);
    header_->setPosition(start_);
    tail_->setPosition(end_);

    // Shapes add up in a draw node, so the previous band and ticks must be cleared first.
    drawNode_->clear();
    drawNode_->drawSegment(start_, end_, kBandRadius, kBandColor);
    const float theta = directionOf(start_, end_);
    // Node rotation is in degrees and clockwise while theta runs counterclockwise, hence the
    // minus: pi / 2 becomes -90.
    header_->setRotation(-theta * kDegreesPerRadian);
    tail_->setRotation(-theta * kDegreesPerRadian);

    const int ticks = tickCount(end_.distance(start_));
    const engine::Vec2 step(kTickSpacing * std::cos(theta), kTickSpacing * std::sin(theta));
    for (int i = 0; i < ticks; ++i) {
        // Ticks 0, 5, 10 and so on are large.
        drawNode_->drawDot(start_ + step * static_cast<float>(i), i % 5 == 0 ? kLargeTick : kSmallTick, kTickColor);
    }
}

void TapeMeasure::clearAll() {
    start_ = engine::Vec2();
    end_ = engine::Vec2();
    header_->setVisible(false);
    tail_->setVisible(false);
    drawNode_->clear();
    dirty_ = true;
}

void TapeMeasure::registerMaskEvent() {
    if (listener_) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(enable_);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void TapeMeasure::unRegisterEvent() {
    if (!listener_) return;
    getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
}

// getBoundingBox is in the parent's space, so touches are converted to it. The same points are
// drawn in the tape's own space, and the two agree only while the tape sits unscaled at its
// parent's origin.
engine::Vec2 TapeMeasure::touchInParent(const engine::Touch* touch) const {
    const engine::Vec2 world = touch->getLocation();
    return getParent() != nullptr ? getParent()->convertToNodeSpace(world) : world;
}

bool TapeMeasure::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    if (!getBoundingBox().containsPoint(touchInParent(touch))) return false;
    dirty_ = true;
    return true;
}

void TapeMeasure::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (enable_) end_ = touchInParent(touch);
}

void TapeMeasure::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Takes in the finger's last point first, so the reported length matches where it was lifted.
    onTouchMoved(touch, event);
    if (distanceDelegate_) distanceDelegate_(end_.distance(start_));
}

void TapeMeasure::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    // A cancelled touch counts as a finished one and reports its length too.
    onTouchEnded(touch, event);
}
