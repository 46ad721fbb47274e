#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A scene that takes the stage from the running scene to a new one over a duration. On entering it enters
/// the new scene and tells the old one its exit has started; touches are off meanwhile. `finish` exits the old
/// scene, hands the stage to the new one (which is not entered again) and then calls its
/// enter-transition-finished hook. Derived transitions draw both scenes as they like and call `finish`.
class TransitionScene : public Scene {
public:
    /// A plain transition that cuts to `scene` after `duration` seconds.
    static TransitionScene* create(float duration, Scene* scene);
    bool initWithDuration(float duration, Scene* scene);

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }

    /// Ends the transition; safe to call once only (later calls do nothing).
    void finish();
    /// Set by the director as the transition takes the stage: the scene it replaces, and whether that scene
    /// is cleaned up when it leaves (not when the transition was pushed).
    void setOutScene(Scene* scene, bool cleanupOnFinish);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    TransitionScene() = default;
    /// True when the incoming scene is drawn over the outgoing one.
    virtual bool isInSceneOnTop() const { return true; }
    /// Called at the end of `onEnter`; by default schedules `finish` after the duration. Transitions that
    /// animate override it and call `finish` when their animation ends.
    virtual void onTransitionStart();

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0.0f;
    bool finished_ = false;
    bool cleanupOutScene_ = true;
    bool inSceneEnterFinishedSent_ = false;
};

} // namespace engine
