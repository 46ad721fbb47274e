#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "engine/core/FunctionQueue.h"
#include "engine/core/Mat4.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

/// Runs the frame loop and the scene stack.
///
/// A frame (`mainLoop` with the real time since the last frame, or `step` with a fixed time): run the
/// functions posted for the render thread, switch to the next scene if one was asked for (so a replace takes
/// effect at the start of the frame after the call), advance the scheduler (actions first, then updates and
/// timers), draw the running scene when a GL view is set, and drain the autorelease pool; in a frame where a
/// scene left (replaced or popped), the texture cache then drops the textures nobody holds any more. While the animation
/// is stopped no frame runs at all.
class Director : public Ref {
public:
    static Director* getInstance();

    // ---- view ----
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }
    /// The design size (640x960 once the game has set it; the frame size without a design resolution).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // ---- scenes ----
    /// Starts the first scene; afterwards the same as replaceScene.
    void runWithScene(Scene* scene);
    /// Replaces the running scene at the start of the next frame; the old one is cleaned up, and at the end of
    /// that frame the texture cache drops the textures nobody holds any more (the old scene's own pictures).
    void replaceScene(Scene* scene);
    /// Puts `scene` above the running one at the start of the next frame; the running one is kept.
    void pushScene(Scene* scene);
    /// Returns to the scene below; popping the only scene ends the director.
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return runningScene_.get(); }
    /// The scene that the next frame switches to, or null.
    Scene* getNextScene() const { return nextScene_.get(); }
    std::size_t getSceneStackSize() const { return sceneStack_.size(); }
    /// True when the running scene is a transition in progress.
    bool isInTransition() const;

    // ---- frame loop ----
    /// One frame with the wall time since the previous frame (the first frame uses the frame interval).
    void mainLoop();
    /// One frame with a fixed time step; tests and the headless host drive time this way.
    void step(float dt);
    void drawScene();
    /// Stops (restarts) the frame loop: while stopped, `mainLoop` and `step` do nothing.
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() const { return animating_; }
    /// Pauses (resumes) time: frames are drawn but the scheduler does not advance.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    float getDeltaTime() const { return deltaTime_; }
    unsigned int getTotalFrames() const { return totalFrames_; }
    /// Seconds the last frame spent in the GL driver: the renderer's GL calls and the buffer swap. Measured
    /// only while the renderer's timing is on (see Renderer::setTimingEnabled), else 0.
    double getLastFrameDriverSeconds() const { return lastDriverSeconds_; }
    /// Ends the run: scenes are dropped at the next frame and `isEnded` turns true for the host.
    void end();
    bool isEnded() const { return ended_; }

    /// Runs `fn` on the render thread at the start of the next frame; callable from any thread. `reset`
    /// drops functions that have not run yet.
    void performFunctionInRenderThread(std::function<void()> fn);

    // ---- services ----
    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    Renderer* getRenderer() const { return renderer_; }
    TextureCache* getTextureCache() const;

    /// The 2D projection for the current view: design points to clip space.
    Mat4 getProjection2D() const;

    /// Drops every scene, action, timer, listener and posted function, restores the defaults (the GL view
    /// stays) and drains the autorelease pool; for tests and shutdown.
    void reset();

private:
    Director();
    ~Director() override;
    void runFrame(float dt);
    void setNextScene();
    void purgeScenes();

    RefPtr<GLView> view_;
    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
    RefPtr<EventDispatcher> eventDispatcher_;
    Renderer* renderer_ = nullptr;

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    Vector<Scene*> sceneStack_;
    bool sendCleanupToScene_ = false;

    FunctionQueue functions_;
    std::atomic<unsigned int> functionGeneration_{0};
    double animationInterval_ = 1.0 / 60.0;
    double lastFrameTime_ = -1.0;
    float deltaTime_ = 0.0f;
    double lastDriverSeconds_ = 0.0;
    unsigned int totalFrames_ = 0;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
    bool purgePending_ = false;
    bool sceneLeft_ = false;  // a replaced scene left this frame: unused textures go at its end
};

} // namespace engine
