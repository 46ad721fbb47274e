// Actions that scale and turn the target.
#include <cmath>

#include "ActionSupport.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/scene/Node.h"

namespace engine {

// ---- ScaleTo, ScaleBy ----

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

// The end scales are stored before initWithDuration() runs, and the lambda passes that call's
// result back to createWith().
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return detail::createWith(new ScaleTo(), [&](ScaleTo* a) {
        a->endX_ = scaleX;
        a->endY_ = scaleY;
        return a->initWithDuration(duration);
    });
}

// The start scale is read here and not in create(), so an action made early still begins from the
// scale the node has when it starts.
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

// Works from the stored start and end, not from the node's present scale, so rounding does not
// pile up from frame to frame.
void ScaleTo::update(float time) {
    if (target_) target_->setScale(detail::mix(startX_, endX_, time), detail::mix(startY_, endY_, time));
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

// The way back would need the start scale, which is not known before the action runs.
ScaleTo* ScaleTo::reverse() const { return detail::noReverse<ScaleTo>("ScaleTo"); }

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return detail::createWith(new ScaleBy(), [&](ScaleBy* a) {
        a->factorX_ = factorX;
        a->factorY_ = factorY;
        return a->initWithDuration(duration);
    });
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

// The end is the start scale times the factor, on each axis: a node at scale 2 with factor 3 grows
// from 2 to 6.
void ScaleBy::update(float time) {
    if (!target_) return;
    target_->setScale(detail::mix(startX_, startX_ * factorX_, time), detail::mix(startY_, startY_ * factorY_, time));
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

// The reverse scales by the inverse, so a factor of 4 is undone by 0.25. A factor of 0 has no
// inverse and would divide by zero, so it goes to noReverse().
ScaleBy* ScaleBy::reverse() const {
    if (factorX_ == 0.0f || factorY_ == 0.0f) return detail::noReverse<ScaleBy>("ScaleBy to 0");
    return create(duration_, 1.0f / factorX_, 1.0f / factorY_);
}

// ---- RotateTo, RotateBy ----

RotateTo* RotateTo::create(float duration, float degrees) {
    return detail::createWith(new RotateTo(), [&](RotateTo* a) {
        a->end_ = degrees;
        return a->initWithDuration(duration);
    });
}

// Picks the shorter way round. fmod() keeps the sign and leaves a turn between -360 and 360; the
// two tests then fold it into -180 to 180. From 350 to 10 the difference is -340, which becomes
// +20, so the node passes through 360 instead of turning back.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    float turn = std::fmod(end_ - start_, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    turn_ = turn;
}

void RotateTo::update(float time) {
    // The last frame lands on the asked angle itself (the same direction as start + turn, maybe a whole
    // turn apart), so that getRotation() reads what was asked for.
    if (target_) target_->setRotation(time == 1.0f ? end_ : start_ + turn_ * time);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

RotateTo* RotateTo::reverse() const { return detail::noReverse<RotateTo>("RotateTo"); }

RotateBy* RotateBy::create(float duration, float degrees) {
    return detail::createWith(new RotateBy(), [&](RotateBy* a) {
        a->delta_ = degrees;
        return a->initWithDuration(duration);
    });
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// The angle is not folded as in RotateTo, so a delta of 720 makes two full turns.
void RotateBy::update(float time) {
    if (target_) target_->setRotation(start_ + delta_ * time);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

} // namespace engine
