#include <utility>

#include "ActionSupport.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FlipX.h"
#include "engine/action/FlipY.h"
#include "engine/action/Flippable.h"
#include "engine/action/Hide.h"
#include "engine/action/Place.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Show.h"
#include "engine/action/ToggleVisibility.h"
#include "engine/scene/Node.h"

namespace engine {

// ---- CallFunc, CallFuncN ----

CallFunc* CallFunc::create(std::function<void()> fn) {
    if (!fn) {
        ENGINE_LOG_WARN(detail::kActionTag, "CallFunc::create: empty function");
        return nullptr;
    }
    auto* action = new CallFunc();
    action->fn_ = std::move(fn);
    return detail::autoreleased(action);
}

void CallFunc::update(float) {
    if (target_) fn_();
}

CallFunc* CallFunc::clone() const {
    return create(fn_);
}

CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    if (!fn) {
        ENGINE_LOG_WARN(detail::kActionTag, "CallFuncN::create: empty function");
        return nullptr;
    }
    auto* action = new CallFuncN();
    action->fn_ = std::move(fn);
    return detail::autoreleased(action);
}

void CallFuncN::update(float) {
    if (target_) fn_(target_);
}

CallFuncN* CallFuncN::clone() const {
    return create(fn_);
}

CallFuncN* CallFuncN::reverse() const { return clone(); }

// ---- visibility ----

Show* Show::create() { return detail::autoreleased(new Show()); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return detail::autoreleased(new Hide()); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return detail::autoreleased(new ToggleVisibility()); }

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

// ---- Place, RemoveSelf ----

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->position_ = position;
    return detail::autoreleased(action);
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const { return create(position_); }

Place* Place::reverse() const { return create(position_); }

RemoveSelf* RemoveSelf::create() { return detail::autoreleased(new RemoveSelf()); }

void RemoveSelf::update(float) {
    // Cleanup stops this action (and whatever sequence holds it); the action manager keeps both alive
    // until the step returns.
    if (target_) target_->removeFromParentAndCleanup(true);
}

RemoveSelf* RemoveSelf::clone() const { return create(); }

RemoveSelf* RemoveSelf::reverse() const { return create(); }

// ---- FlipX, FlipY ----

FlipX* FlipX::create(bool flipped) {
    auto* action = new FlipX();
    action->flipped_ = flipped;
    return detail::autoreleased(action);
}

void FlipX::update(float) {
    if (!target_) return;
    if (auto* flippable = dynamic_cast<Flippable*>(target_)) {
        flippable->setFlippedX(flipped_);
    } else {
        ENGINE_LOG_WARN(detail::kActionTag, "FlipX: target '%s' cannot be flipped", target_->getName().c_str());
    }
}

FlipX* FlipX::clone() const { return create(flipped_); }

FlipX* FlipX::reverse() const { return create(!flipped_); }

FlipY* FlipY::create(bool flipped) {
    auto* action = new FlipY();
    action->flipped_ = flipped;
    return detail::autoreleased(action);
}

void FlipY::update(float) {
    if (!target_) return;
    if (auto* flippable = dynamic_cast<Flippable*>(target_)) {
        flippable->setFlippedY(flipped_);
    } else {
        ENGINE_LOG_WARN(detail::kActionTag, "FlipY: target '%s' cannot be flipped", target_->getName().c_str());
    }
}

FlipY* FlipY::clone() const { return create(flipped_); }

FlipY* FlipY::reverse() const { return create(!flipped_); }

} // namespace engine
