#include "ActionSupport.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/action/ProgressTarget.h"
#include "engine/action/ProgressTo.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

bool validPercentage(float percentage, const char* name) {
    if (percentage >= 0.0f && percentage <= 100.0f) return true;
    ENGINE_LOG_WARN(detail::kActionTag, "%s: percentage %f is outside 0..100", name, static_cast<double>(percentage));
    return false;
}

ProgressTarget* progressTargetOf(Node* target, const char* name) {
    auto* progress = dynamic_cast<ProgressTarget*>(target);
    if (!progress) {
        ENGINE_LOG_WARN(detail::kActionTag, "%s: target '%s' shows no progress", name, target->getName().c_str());
    }
    return progress;
}

} // namespace

// ---- ProgressTo ----

ProgressTo* ProgressTo::create(float duration, float percentage) {
    if (!validPercentage(percentage, "ProgressTo")) return nullptr;
    return detail::createWith(new ProgressTo(), [&](ProgressTo* a) {
        a->to_ = percentage;
        return a->initWithDuration(duration);
    });
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    progress_ = progressTargetOf(target, "ProgressTo");
    if (progress_) from_ = progress_->getPercentage();
}

void ProgressTo::update(float time) {
    if (target_ && progress_) progress_->setPercentage(detail::mix(from_, to_, time));
}

ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

ProgressTo* ProgressTo::reverse() const { return detail::noReverse<ProgressTo>("ProgressTo"); }

// ---- ProgressFromTo ----

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    if (!validPercentage(fromPercentage, "ProgressFromTo") || !validPercentage(toPercentage, "ProgressFromTo")) {
        return nullptr;
    }
    return detail::createWith(new ProgressFromTo(), [&](ProgressFromTo* a) {
        a->from_ = fromPercentage;
        a->to_ = toPercentage;
        return a->initWithDuration(duration);
    });
}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    progress_ = progressTargetOf(target, "ProgressFromTo");
}

void ProgressFromTo::update(float time) {
    if (target_ && progress_) progress_->setPercentage(detail::mix(from_, to_, time));
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

} // namespace engine
