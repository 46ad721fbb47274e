#pragma once

#include <functional>

#include "engine/action/Animate.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

/// The first scene of a launch: the maker's 49-frame logo animation on white, played once, then a fade
/// through black into the cover. It is no back-key receiver; the key does nothing here.
class LaunchScene : public engine::Layer {
public:
    static constexpr int kFrameCount = 49;
    static constexpr const char* kFramePattern = "content/launcher/%d.png";
    static constexpr float kFrameDelay = 0.1f;
    /// The last frame stays this long before the fade starts.
    static constexpr float kHoldLastFrame = 0.5f;
    static constexpr float kFadeIntoCover = 1.0f;
    /// The logo's centre above the middle of the visible area, in points.
    static constexpr float kLogoRaise = 100.0f;
    static constexpr const char* kLogoName = "launch_logo";

    /// A new scene holding a new LaunchScene, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static LaunchScene* create();

    ~LaunchScene() override;

    /// The white screen and the logo animation, started at once. False only when the layer's own init fails.
    bool init() override;
    /// Adds the logo sprite and runs its frames, the hold and the fade into the cover.
    void playAnimation();

    /// Kept for callers; the scene itself never calls it.
    std::function<void()> getEndCallBack() const { return endCallBack_; }
    void setEndCallBack(std::function<void()> callback) { endCallBack_ = std::move(callback); }

    /// The logo's frames (the pictures that could be loaded, in order); null when none could.
    engine::Animate* getLogoAnimation() const { return logoAnimation_.get(); }

protected:
    LaunchScene() = default;

private:
    std::function<void()> endCallBack_;
    engine::RefPtr<engine::Animate> logoAnimation_;
};
