#pragma once

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"

namespace engine {
class Layer;
class Scene;
} // namespace engine

/// Drives every scene change through the loading scene: it shows the loading scene, checks every 0.25 s
/// (scheduler key "controller") and moves on to the stored factory's scene once the resources are loaded,
/// at least the minimum time has passed and the ad is closed. Times are whole wall-clock seconds. After
/// the maximum time an ad that never came on screen is given up; one on screen is always waited for.
class SceneController : public engine::Ref {
public:
    /// Outcome of a rewarded video, carried by the event "reward_callback". 3 is never sent.
    enum RewardCode {
        REWARDED = 1,
        SHOW_FAILED = 2,
        LOAD_FAILED = 4,
        /// The video closed and no reward report came within 5 s; treated like REWARDED.
        CHECK_EXPIRED = 5,
    };

    using SceneFactory = std::function<engine::Scene*()>;

    static constexpr const char* kCheckKey = "controller";
    static constexpr float kCheckInterval = 0.25f;

    /// The one controller, made on first use and kept for the run.
    static SceneController* getInstance();

    ~SceneController() override;

    /// Puts `layer` into a new LoadingScene and pushes (replaces) it with a 0.5 s fade through white.
    virtual void pushLoaing(engine::Layer* layer);
    virtual void replaceLoaing(engine::Layer* layer);
    /// A new LoadingScene holding `layer`.
    virtual engine::Scene* getLoadingScene(engine::Layer* layer);
    /// Like replaceScene, but pushes; does nothing while a transition or a LoadingScene is running.
    virtual void pushScene(engine::Scene* scene);
    /// Starts a change to `scene` (the loading scene, usually inside a fade): restarts the flags and the
    /// start time and keeps one periodic check scheduled.
    virtual void replaceScene(engine::Scene* scene);
    /// The stored factory's scene, or null when none is stored.
    virtual engine::Scene* getNextScene();
    virtual void setNextScene(SceneFactory factory);
    /// The periodic check.
    virtual void timeCheckSchedule(float dt);
    virtual float getLoadingMaxTime() const { return maxTime_; }
    virtual void setLoadingMaxTime(float seconds) { maxTime_ = seconds; }
    virtual float getLoadingMinTime() const { return minTime_; }
    virtual void setLoadingMinTime(float seconds) { minTime_ = seconds; }
    /// Leaves the loading scene for the factory's scene; false while a transition still runs.
    virtual bool gotoNextScene();
    /// Moves on when the resources are loaded, the minimum is reached and the ad is closed.
    virtual void checkGotoNext();

    bool isShowRewardingAds() const { return rewardedVideo_; }
    void setShowRewardingAds(bool showing) { rewardedVideo_ = showing; }
    void setAdClose(bool closed) { adClosed_ = closed; }
    void setAdsShow() { adShown_ = true; }
    void enterLoading() { inLoading_ = true; }
    void exitLoading() { inLoading_ = false; }
    bool isInloading() const { return inLoading_; }
    bool isEnterBackground() const { return background_; }
    void enterForeground() { background_ = false; }
    void resLoading() { resLoaded_ = false; }
    void loadingComplete() { resLoaded_ = true; }

    bool hasNextScene() const { return static_cast<bool>(factory_); }
    bool isAdClosed() const { return adClosed_; }
    bool isAdShown() const { return adShown_; }
    bool isMinTimeReached() const { return minReached_; }
    bool isResLoaded() const { return resLoaded_; }
    /// True once the current change has moved on.
    bool isDone() const { return done_; }

protected:
    SceneController() = default;

private:
    /// Where a change ends when the loading scene has nothing to go to and no scene lies beneath.
    void leaveForMap();

    float maxTime_ = 5.0f;
    float minTime_ = 2.0f;
    SceneFactory factory_;
    bool resLoaded_ = false;
    bool minReached_ = false;
    bool adClosed_ = false;
    bool adShown_ = false;
    bool background_ = false;
    bool inLoading_ = false;
    bool rewardedVideo_ = false;
    engine::WallTime startTime_;
    bool done_ = false;
};
