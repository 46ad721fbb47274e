#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "ActionSupport.h"
#include "engine/action/SpriteFrameTarget.h"
#include "engine/render/Texture2D.h"  // before the frame headers, which use it
#include "engine/render/SpriteFrame.h"
#include "engine/render/Animation.h"
#include "engine/scene/Node.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation || animation->getFrames().empty()) {
        ENGINE_LOG_WARN(detail::kActionTag, "Animate: %s", animation ? "the animation has no frames" : "animation is null");
        return nullptr;
    }
    return detail::createWith(new Animate(), [&](Animate* a) {
        a->animation_ = animation;
        const float loops = static_cast<float>(std::max(1u, animation->getLoops()));
        return a->initWithDuration(animation->getDuration() * loops);
    });
}

Animate::~Animate() = default;

bool Animate::playsForever() const { return animation_->getLoops() == 0; }

bool Animate::isDone() const { return !playsForever() && ActionInterval::isDone(); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shownIndex_ = -1;
    frameTarget_ = dynamic_cast<SpriteFrameTarget*>(target);
    if (!frameTarget_) {
        ENGINE_LOG_WARN(detail::kActionTag, "Animate: target '%s' shows no sprite frames", target->getName().c_str());
        originalFrame_ = nullptr;
        return;
    }
    originalFrame_ = frameTarget_->getSpriteFrame();
}

void Animate::stop() {
    if (target_ && frameTarget_ && animation_->getRestoreOriginalFrame() && originalFrame_) {
        frameTarget_->setSpriteFrame(originalFrame_.get());
    }
    originalFrame_ = nullptr;
    frameTarget_ = nullptr;
    ActionInterval::stop();
}

void Animate::step(float dt) {
    if (!playsForever() || duration_ <= 0.0f) {
        ActionInterval::step(dt);
        return;
    }
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0.0;
    }
    elapsed_ = std::fmod(elapsed_ + std::max(dt, 0.0f), static_cast<double>(duration_));
    update(static_cast<float>(elapsed_ / duration_));
}

void Animate::update(float time) {
    if (!target_ || !frameTarget_) return;
    const auto& frames = animation_->getFrames();
    const long count = static_cast<long>(frames.size());
    long index = count - 1;
    if (time < 1.0f) {
        // Position inside the current loop, then the frame whose slice holds it.
        const float loops = static_cast<float>(std::max(1u, animation_->getLoops()));
        const float inLoop = std::fmod(std::max(time, 0.0f) * (playsForever() ? 1.0f : loops), 1.0f);
        index = std::min(count - 1, static_cast<long>(inLoop * static_cast<float>(count)));
    }
    if (index == shownIndex_) return;
    shownIndex_ = index;
    frameTarget_->setSpriteFrame(frames.at(static_cast<std::size_t>(index)));
}

Animate* Animate::clone() const { return create(animation_.get()); }

Animate* Animate::reverse() const {
    Vector<SpriteFrame*> reversed;
    const auto& frames = animation_->getFrames();
    for (auto it = frames.data().rbegin(); it != frames.data().rend(); ++it) reversed.pushBack(*it);
    Animation* backwards = Animation::create(reversed, animation_->getDelayPerUnit(), animation_->getLoops());
    if (!backwards) return nullptr;
    backwards->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(backwards);
}

} // namespace engine
