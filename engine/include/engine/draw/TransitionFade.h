#pragma once

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

class LayerColor;

/// Fades to a colour and back: over the first half of the duration a layer of the colour covers the
/// outgoing scene more and more until it is solid; then the incoming scene shows under it and the colour
/// fades away over the second half. The transition finishes at the end of the duration.
class TransitionFade : public TransitionScene {
public:
    /// Through black; null when `scene` is null.
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    const Color3B& getFadeColor() const { return fadeColor_; }
    /// The colour layer while the transition runs, else null.
    LayerColor* getFadeLayer() const { return layer_.get(); }

    void onExit() override;

protected:
    TransitionFade() = default;
    void onTransitionStart() override;

private:
    void tick(float dt);
    void restoreScenes();

    Color3B fadeColor_ = Color3B::BLACK;
    RefPtr<LayerColor> layer_;
    float elapsed_ = 0.0f;
    bool swapped_ = false;
};

} // namespace engine
