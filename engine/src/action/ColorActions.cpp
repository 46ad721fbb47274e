// Actions on the target's opacity, colour and visibility over time.
#include <algorithm>
#include <cmath>

#include "ActionSupport.h"
#include "engine/action/Blink.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/TintBy.h"
#include "engine/action/TintTo.h"
#include "engine/scene/Node.h"

namespace engine {

// ---- FadeTo, FadeIn, FadeOut ----

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return detail::createWith(new FadeTo(), [&](FadeTo* a) { return a->initWithDuration(duration, opacity); });
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    to_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float time) {
    if (target_) target_->setOpacity(detail::toByte(detail::mix(from_, to_, time)));
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

FadeTo* FadeTo::reverse() const { return detail::noReverse<FadeTo>("FadeTo"); }

FadeIn* FadeIn::create(float duration) {
    return detail::createWith(new FadeIn(), [&](FadeIn* a) { return a->initWithDuration(duration, 255); });
}

FadeIn* FadeIn::clone() const { return create(duration_); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    return detail::createWith(new FadeOut(), [&](FadeOut* a) { return a->initWithDuration(duration, 0); });
}

FadeOut* FadeOut::clone() const { return create(duration_); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

// ---- TintTo, TintBy ----

TintTo* TintTo::create(float duration, const Color3B& color) {
    return detail::createWith(new TintTo(), [&](TintTo* a) {
        a->to_ = color;
        return a->initWithDuration(duration);
    });
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float time) {
    if (!target_) return;
    target_->setColor(Color3B(detail::toByte(detail::mix(from_.r, to_.r, time)),
                              detail::toByte(detail::mix(from_.g, to_.g, time)),
                              detail::toByte(detail::mix(from_.b, to_.b, time))));
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

TintTo* TintTo::reverse() const { return detail::noReverse<TintTo>("TintTo"); }

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return detail::createWith(new TintBy(), [&](TintBy* a) {
        a->deltaR_ = deltaRed;
        a->deltaG_ = deltaGreen;
        a->deltaB_ = deltaBlue;
        return a->initWithDuration(duration);
    });
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float time) {
    if (!target_) return;
    auto channel = [time](uint8_t from, int16_t delta) {
        return detail::toByte(static_cast<float>(from) + static_cast<float>(delta) * time);
    };
    target_->setColor(Color3B(channel(from_.r, deltaR_), channel(from_.g, deltaG_), channel(from_.b, deltaB_)));
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

TintBy* TintBy::reverse() const {
    return create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                  static_cast<int16_t>(-deltaB_));
}

// ---- Blink ----

Blink* Blink::create(float duration, unsigned int times) {
    if (times == 0) {
        ENGINE_LOG_WARN(detail::kActionTag, "Blink: times is 0");
        return nullptr;
    }
    return detail::createWith(new Blink(), [&](Blink* a) {
        a->times_ = times;
        return a->initWithDuration(duration);
    });
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float time) {
    if (!target_) return;
    if (time >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each of the `times` slices is spent half hidden, then half shown.
    const float slice = 1.0f / static_cast<float>(times_);
    target_->setVisible(std::fmod(time, slice) > slice * 0.5f);
}

Blink* Blink::clone() const { return create(duration_, times_); }

Blink* Blink::reverse() const { return create(duration_, times_); }

} // namespace engine
