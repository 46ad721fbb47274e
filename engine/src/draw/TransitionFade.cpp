#include "engine/draw/TransitionFade.h"

#include <algorithm>
#include <cmath>

#include "DrawSupport.h"
#include "engine/draw/LayerColor.h"

namespace engine {
namespace {

const char* const kFadeKey = "TransitionFade";

} // namespace

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new TransitionFade();
    return detail::autoreleasedOrNull(transition, transition->initWithDuration(duration, scene, color));
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    fadeColor_ = color;
    return true;
}

void TransitionFade::onTransitionStart() {
    elapsed_ = 0.0f;
    swapped_ = false;
    if (!layer_) {
        layer_ = LayerColor::create(Color4B(fadeColor_, 0));
        // Drawn after both scenes: the transition draws its own children last.
        if (layer_) addChild(layer_.get());
    }
    if (layer_) layer_->setOpacity(0);
    if (inScene_) inScene_->setVisible(false);
    schedule([this](float dt) { tick(dt); }, kFadeKey);
}

void TransitionFade::tick(float dt) {
    elapsed_ += dt;
    float t = duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    if (t >= 0.5f && !swapped_) {
        swapped_ = true;
        if (outScene_) outScene_->setVisible(false);
        if (inScene_) inScene_->setVisible(true);
    }
    // Up to solid over the first half, back to clear over the second.
    float strength = t < 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
    if (layer_) layer_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 255.0f)));
    if (t >= 1.0f) {
        unschedule(kFadeKey);
        restoreScenes();
        finish();
    }
}

void TransitionFade::restoreScenes() {
    // A scene that was pushed over comes back visible when popped to; one kept after an interrupted fade
    // shows when run again.
    if (outScene_) outScene_->setVisible(true);
    if (inScene_) inScene_->setVisible(true);
    if (layer_) {
        layer_->removeFromParent();
        layer_ = nullptr;
    }
}

void TransitionFade::onExit() {
    unschedule(kFadeKey);
    restoreScenes();
    TransitionScene::onExit();
}

} // namespace engine
