#pragma once

#include <functional>

#include "engine/core/Clock.h"
#include "engine/scene/Layer.h"
#include "platform/ads/AdsManagerDelegate.h"

namespace engine {
class Action;
class EventListenerTouchOneByOne;
} // namespace engine

/// An older loading layer that waits for an interstitial on its own: it asks for the ad, swallows every
/// touch meanwhile, and removes itself once the ad has come and gone after the minimum time, or after
/// the maximum time when no ad came (an ad on screen is always waited for). Nothing in the game makes one.
class AdLoadingLayerBase : public engine::Layer, public AdsManagerDelegate {
public:
    static AdLoadingLayerBase* create();
    ~AdLoadingLayerBase() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// `rewarded` true does nothing; false asks for an interstitial (at once when on stage).
    void loadAd(bool rewarded);
    void setSwallowTouch(bool swallow);

    void onAdsLoaded(ADS_TYPE type) override;
    void onAdsLoadFailed(const std::string& message, ADS_TYPE type) override;
    void onAdsExpanded(ADS_TYPE type) override;
    void onAdsCollapsed(ADS_TYPE type) override;

    virtual void _timeCheckSchedule(float dt);
    virtual void _adLoadInTime();
    virtual void _adLoadTimeOut();
    virtual void _taskDone();
    virtual float getLoadingMaxTime() const { return maxTime_; }
    virtual void setLoadingMaxTime(float seconds) { maxTime_ = seconds; }
    virtual float getLoadingMinTime() const { return minTime_; }
    virtual void setLoadingMinTime(float seconds) { minTime_ = seconds; }

    /// The layer on stage, or null.
    static AdLoadingLayerBase* s_currentInstance;
    /// Stopped on the running scene when the layer leaves the stage; nothing sets it.
    static engine::Action* s_adShowAction;
    /// Run when the layer finishes; emptied when it leaves the stage.
    static std::function<void()> loadingDoneCallback;

protected:
    AdLoadingLayerBase() = default;

private:
    void scheduleCheck();
    void finishOrWait();

    float maxTime_ = 5.0f;
    float minTime_ = 0.0f;
    engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
    engine::WallTime startTime_;
    ADS_TYPE adType_ = ADS_TYPE_INTERSTITIAL;
    bool adShowing_ = false;
    bool showWhenLoaded_ = false;
    bool finishPending_ = false;
    bool adFinished_ = false;
    bool done_ = false;
};
