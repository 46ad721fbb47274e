// Actions that move the target: straight lines, hops and curves.
#include <cmath>

#include "ActionSupport.h"
#include "engine/action/BezierBy.h"
#include "engine/action/BezierTo.h"
#include "engine/action/JumpBy.h"
#include "engine/action/JumpTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The relative actions move from a start that follows whatever else moves the node meanwhile, so their
// offsets add up; with nothing else moving, the end is exactly start + offset.
Vec2 stackedPosition(Node* target, Vec2& start, Vec2& previous, const Vec2& offset) {
    start += target->getPosition() - previous;
    previous = start + offset;
    return previous;
}

Vec2 hop(const Vec2& delta, float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {delta.x * t, height * 4.0f * phase * (1.0f - phase) + delta.y * t};
}

Vec2 cubic(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

bool validJumps(int jumps, const char* name) {
    if (jumps >= 0) return true;
    ENGINE_LOG_WARN(detail::kActionTag, "%s: %d jumps", name, jumps);
    return false;
}

} // namespace

// ---- MoveBy, MoveTo ----

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return detail::createWith(new MoveBy(), [&](MoveBy* a) {
        a->delta_ = delta;
        return a->initWithDuration(duration);
    });
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float time) {
    if (target_) target_->setPosition(stackedPosition(target_, start_, previous_, delta_ * time));
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return detail::createWith(new MoveTo(), [&](MoveTo* a) {
        a->end_ = position;
        return a->initWithDuration(duration);
    });
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float time) {
    if (target_) target_->setPosition(detail::mix(start_, end_, time));
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

MoveTo* MoveTo::reverse() const { return detail::noReverse<MoveTo>("MoveTo"); }

// ---- JumpBy, JumpTo ----

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    if (!validJumps(jumps, "JumpBy")) return nullptr;
    return detail::createWith(new JumpBy(), [&](JumpBy* a) {
        a->delta_ = delta;
        a->height_ = height;
        a->jumps_ = jumps;
        return a->initWithDuration(duration);
    });
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float time) {
    if (!target_) return;
    target_->setPosition(stackedPosition(target_, start_, previous_, hop(delta_, height_, jumps_, time)));
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    if (!validJumps(jumps, "JumpTo")) return nullptr;
    return detail::createWith(new JumpTo(), [&](JumpTo* a) {
        a->end_ = position;
        a->height_ = height;
        a->jumps_ = jumps;
        return a->initWithDuration(duration);
    });
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float time) {
    if (!target_) return;
    if (time == 1.0f) {
        target_->setPosition(end_);
        return;
    }
    target_->setPosition(start_ + hop(end_ - start_, height_, jumps_, time));
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

JumpTo* JumpTo::reverse() const { return detail::noReverse<JumpTo>("JumpTo"); }

// ---- BezierBy, BezierTo ----

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return detail::createWith(new BezierBy(), [&](BezierBy* a) {
        a->config_ = config;
        return a->initWithDuration(duration);
    });
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float time) {
    if (!target_) return;
    const Vec2 offset = cubic(Vec2::ZERO, config_.controlPoint1, config_.controlPoint2, config_.endPosition, time);
    target_->setPosition(stackedPosition(target_, start_, previous_, offset));
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

BezierBy* BezierBy::reverse() const {
    const Vec2& end = config_.endPosition;
    return create(duration_, BezierConfig{config_.controlPoint2 - end, config_.controlPoint1 - end, -end});
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return detail::createWith(new BezierTo(), [&](BezierTo* a) {
        a->config_ = config;
        return a->initWithDuration(duration);
    });
}

void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::update(float time) {
    if (!target_) return;
    target_->setPosition(cubic(start_, config_.controlPoint1, config_.controlPoint2, config_.endPosition, time));
}

BezierTo* BezierTo::clone() const { return create(duration_, config_); }

BezierTo* BezierTo::reverse() const { return detail::noReverse<BezierTo>("BezierTo"); }

} // namespace engine
