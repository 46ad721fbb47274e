/*
 * Turns touches that land in a rectangle of an armature into callback events. A claimed press
 * sends BEGAN and starts a 0.4 s timer for LONG_TOUCH; release and cancel both stop that timer
 * before they report. Drags go through the shared drag helper, and clamping into view waits for
 * the owner's call.
 */
#include "widgets/periphery/CGArmature.h"

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"
#include "engine/draw/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "widgets/periphery/detail/TouchSupport.h"

namespace {
constexpr const char* kLongTouchKey = "CGArmature_longTouch";
constexpr float kLongTouchDelay = 0.4f;
constexpr int kDebugZ = 200;
const engine::Color4B kDebugColor(255, 0, 0, 180);
} // namespace

CGArmature* CGArmature::create(const std::string& name, const engine::Rect& touchRect) {
    auto* armature = new CGArmature();
    if (armature->init(name, touchRect)) {
        armature->autorelease();
        return armature;
    }
    // The object is not in the autorelease pool yet, so a failed init has to free it here.
    delete armature;
    return nullptr;
}

CGArmature::CGArmature() : periphery::DragProperties(false) {}

CGArmature::~CGArmature() {
    // The touch and timer lambdas hold a raw `this`, so both are stopped before the object goes.
    periphery::stopListening(this, listener_.get());
    unschedule(kLongTouchKey);
}

bool CGArmature::init(const std::string& name, const engine::Rect& touchRect) {
    if (!engine::Armature::init(name)) return false;
    touchRect_ = touchRect;
    listener_ = periphery::listenOneByOne(
        this, true, [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); });
    return true;
}

void CGArmature::setTouchRect(const engine::Rect& rect) {
    touchRect_ = rect;
    if (debug_) initDebugLayer();
}

void CGArmature::setDebugMode(bool debug) {
    if (debug) initDebugLayer();
    debug_ = debug;
}

void CGArmature::initDebugLayer() {
    if (debugLayer_ == nullptr) {
        debugLayer_ = engine::LayerColor::create(kDebugColor);
        // With its lower-left corner as the anchor, and the anchor respected, the box covers the
        // touch rect when placed at the rect's origin.
        debugLayer_->setIgnoreAnchorPointForPosition(false);
        debugLayer_->setAnchorPoint(engine::Vec2(0, 0));
        addChild(debugLayer_, kDebugZ);
    }
    debugLayer_->setPosition(touchRect_.origin);
    debugLayer_->setContentSize(touchRect_.size);
}

void CGArmature::setAdjustPosOffset(float top, float bottom, float left, float right) {
    offsets_ = periphery::ClampOffsets{top, bottom, left, right};
}

void CGArmature::adjustPostion() {
    if (!needAdjustPostion_) return;
    periphery::clampIntoVisible(this, engine::Director::getInstance()->getVisibleSize(), offsets_);
}

void CGArmature::send(TouchEventType type) {
    if (touchCallback) touchCallback(this, type);
}

bool CGArmature::inTouchRect(const engine::Touch* touch) const {
    // Testing in node space makes the rect move, scale and turn with the armature.
    return touchRect_.containsPoint(convertToNodeSpace(touch->getLocation()));
}

bool CGArmature::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // A refused touch stays available to other listeners, and its moves and release do not come
    // here.
    if (!inTouchRect(touch)) return false;
    send(TouchEventType::BEGAN);
    // Movement does not stop this timer, so LONG_TOUCH can arrive in the middle of a drag. A tap
    // released after 0.2 s unschedules it in time.
    scheduleOnce([this](float dt) { longTouchCall(dt); }, kLongTouchDelay, kLongTouchKey);
    return true;
}

void CGArmature::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!dragAble_) return;
    // The drag point follows the touch in world coordinates, as the armature's parent is expected to sit
    // at the world origin.
    periphery::dragBy(this, dragPoint_, touch->getPreviousLocation(), touch->getDelta());
    send(TouchEventType::MOVED);
}

void CGArmature::onTouchEnded(engine::Touch* touch, engine::Event*) {
    unschedule(kLongTouchKey);
    send(TouchEventType::ENDED);
    // Follows ENDED, so each release reaches the owner as two events; code that counts taps should
    // act on one of them.
    send(inTouchRect(touch) ? TouchEventType::ENDED_INSIDE : TouchEventType::ENDED_OUTSIDE);
}

void CGArmature::onTouchCancelled(engine::Touch*, engine::Event*) {
    unschedule(kLongTouchKey);
    send(TouchEventType::CANCELLED);
}

void CGArmature::longTouchCall(float) {
    // The callback may remove the armature from its parent; this reference keeps it alive until
    // send returns.
    engine::RefPtr<CGArmature> keep(this);
    send(TouchEventType::LONG_TOUCH);
}
