// The ease wrappers and their curves.
#include <algorithm>
#include <cmath>

#include "ActionSupport.h"
#include "engine/action/ActionEase.h"
#include "engine/action/EaseBack.h"
#include "engine/action/EaseBounce.h"
#include "engine/action/EaseElastic.h"
#include "engine/action/EaseExponential.h"
#include "engine/action/EaseRate.h"
#include "engine/action/EaseSine.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;  // about 10% past the end

// Every curve is pinned to 0 and 1 at its ends so that an eased action lands exactly where it would.
float pinned(float t, float value) { return (t == 0.0f || t == 1.0f) ? t : value; }

float clamp01(float t) { return std::min(1.0f, std::max(0.0f, t)); }

float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticIn(float t, float period) {
    const float shift = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * 2.0f * kPi / period);
}

float elasticOut(float t, float period) {
    const float shift = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2.0f * kPi / period) + 1.0f;
}

} // namespace

// ---- bases ----

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        ENGINE_LOG_WARN(detail::kActionTag, "ease: action is null");
        return false;
    }
    if (!initWithDuration(action->getDuration())) return false;
    inner_ = action;
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float time) {
    if (target_) inner_->update(easeTime(time));
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    if (!(rate > 0.0f)) {
        ENGINE_LOG_WARN(detail::kActionTag, "ease: rate %f is not positive", static_cast<double>(rate));
        return false;
    }
    rate_ = rate;
    return ActionEase::initWithAction(action);
}

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
    if (!(period > 0.0f)) {
        ENGINE_LOG_WARN(detail::kActionTag, "ease: period %f is not positive", static_cast<double>(period));
        return false;
    }
    period_ = period;
    return ActionEase::initWithAction(action);
}

// ---- the curves' classes ----

// Each ease class: create from an action (plus one parameter for some), clone, and a reverse that eases
// the reversed inner action with the mirrored curve.
#define ENGINE_EASE_CLASS(Name, Reverse)                                                  \
    Name* Name::create(ActionInterval* action) {                                          \
        return detail::createWith(new Name(), [&](Name* e) { return e->initWithAction(action); }); \
    }                                                                                     \
    Name* Name::clone() const {                                                           \
        ActionInterval* copy = inner_->clone();                                           \
        return copy ? create(copy) : nullptr;                                             \
    }                                                                                     \
    ActionEase* Name::reverse() const {                                                   \
        ActionInterval* back = inner_->reverse();                                         \
        return back ? Reverse::create(back) : nullptr;                                    \
    }

#define ENGINE_EASE_CLASS_WITH(Name, Reverse, Param, member)                              \
    Name* Name::create(ActionInterval* action, float Param) {                             \
        return detail::createWith(new Name(), [&](Name* e) { return e->initWithAction(action, Param); }); \
    }                                                                                     \
    Name* Name::clone() const {                                                           \
        ActionInterval* copy = inner_->clone();                                           \
        return copy ? create(copy, member) : nullptr;                                     \
    }                                                                                     \
    ActionEase* Name::reverse() const {                                                   \
        ActionInterval* back = inner_->reverse();                                         \
        return back ? Reverse::create(back, member) : nullptr;                            \
    }

ENGINE_EASE_CLASS_WITH(EaseIn, EaseOut, rate, rate_)
ENGINE_EASE_CLASS_WITH(EaseOut, EaseIn, rate, rate_)
ENGINE_EASE_CLASS_WITH(EaseInOut, EaseInOut, rate, rate_)
ENGINE_EASE_CLASS(EaseBackIn, EaseBackOut)
ENGINE_EASE_CLASS(EaseBackOut, EaseBackIn)
ENGINE_EASE_CLASS(EaseBackInOut, EaseBackInOut)
ENGINE_EASE_CLASS(EaseSineIn, EaseSineOut)
ENGINE_EASE_CLASS(EaseSineOut, EaseSineIn)
ENGINE_EASE_CLASS(EaseSineInOut, EaseSineInOut)
ENGINE_EASE_CLASS(EaseExponentialIn, EaseExponentialOut)
ENGINE_EASE_CLASS(EaseExponentialOut, EaseExponentialIn)
ENGINE_EASE_CLASS(EaseExponentialInOut, EaseExponentialInOut)
ENGINE_EASE_CLASS_WITH(EaseElasticIn, EaseElasticOut, period, period_)
ENGINE_EASE_CLASS_WITH(EaseElasticOut, EaseElasticIn, period, period_)
ENGINE_EASE_CLASS_WITH(EaseElasticInOut, EaseElasticInOut, period, period_)
ENGINE_EASE_CLASS(EaseBounceIn, EaseBounceOut)
ENGINE_EASE_CLASS(EaseBounceOut, EaseBounceIn)
ENGINE_EASE_CLASS(EaseBounceInOut, EaseBounceInOut)

#undef ENGINE_EASE_CLASS
#undef ENGINE_EASE_CLASS_WITH

// ---- the curves ----

// The power curves take no time outside 0..1 (a fractional power of a negative number is not a number).
float EaseIn::easeTime(float t) const { return pinned(t, std::pow(clamp01(t), rate_)); }

float EaseOut::easeTime(float t) const { return pinned(t, std::pow(clamp01(t), 1.0f / rate_)); }

float EaseInOut::easeTime(float t) const {
    const float u = clamp01(t) * 2.0f;
    return pinned(t, u < 1.0f ? 0.5f * std::pow(u, rate_) : 1.0f - 0.5f * std::pow(2.0f - u, rate_));
}

float EaseBackIn::easeTime(float t) const {
    const float s = kBackOvershoot;
    return pinned(t, t * t * ((s + 1.0f) * t - s));
}

float EaseBackOut::easeTime(float t) const {
    const float s = kBackOvershoot;
    const float u = t - 1.0f;
    return pinned(t, u * u * ((s + 1.0f) * u + s) + 1.0f);
}

float EaseBackInOut::easeTime(float t) const {
    const float s = kBackOvershoot * 1.525f;
    float u = t * 2.0f;
    if (u < 1.0f) return pinned(t, (u * u * ((s + 1.0f) * u - s)) / 2.0f);
    u -= 2.0f;
    return pinned(t, (u * u * ((s + 1.0f) * u + s)) / 2.0f + 1.0f);
}

float EaseSineIn::easeTime(float t) const { return pinned(t, 1.0f - std::cos(t * kPi / 2.0f)); }

float EaseSineOut::easeTime(float t) const { return pinned(t, std::sin(t * kPi / 2.0f)); }

float EaseSineInOut::easeTime(float t) const { return pinned(t, 0.5f * (1.0f - std::cos(t * kPi))); }

float EaseExponentialIn::easeTime(float t) const { return pinned(t, std::pow(2.0f, 10.0f * (t - 1.0f))); }

float EaseExponentialOut::easeTime(float t) const { return pinned(t, 1.0f - std::pow(2.0f, -10.0f * t)); }

float EaseExponentialInOut::easeTime(float t) const {
    const float u = t * 2.0f - 1.0f;
    return pinned(t, u < 0.0f ? 0.5f * std::pow(2.0f, 10.0f * u) : 0.5f * (2.0f - std::pow(2.0f, -10.0f * u)));
}

float EaseElasticIn::easeTime(float t) const { return pinned(t, elasticIn(t, period_)); }

float EaseElasticOut::easeTime(float t) const { return pinned(t, elasticOut(t, period_)); }

float EaseElasticInOut::easeTime(float t) const {
    // Each half is the matching curve squeezed into half the time.
    const float u = t * 2.0f;
    return pinned(t, u < 1.0f ? 0.5f * elasticIn(u, period_) : 0.5f * elasticOut(u - 1.0f, period_) + 0.5f);
}

float EaseBounceIn::easeTime(float t) const { return pinned(t, 1.0f - bounceOut(1.0f - t)); }

float EaseBounceOut::easeTime(float t) const { return pinned(t, bounceOut(t)); }

float EaseBounceInOut::easeTime(float t) const {
    const float u = t * 2.0f;
    return pinned(t, u < 1.0f ? 0.5f * (1.0f - bounceOut(1.0f - u)) : 0.5f * bounceOut(u - 1.0f) + 0.5f);
}

} // namespace engine
