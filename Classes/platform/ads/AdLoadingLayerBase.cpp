/*
 * Blocks touches while an interstitial is requested, then runs one callback and removes the layer.
 * loadAd makes the layer the ads manager's delegate, so ad reports arrive in the onAds methods and
 * set flags. The scheduled check weighs those flags against the elapsed time and decides when to
 * finish; an ad still on screen defers the finish to its collapse report. The static callback must
 * be set before the finish and is lost when the layer leaves the stage.
 */
#include "platform/ads/AdLoadingLayerBase.h"

#include "engine/action/CallFunc.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "platform/ads/AdsManager.h"

namespace {

constexpr const char* kCheckKey = "AdLoadingLayerBase_timeCheck";

} // namespace

AdLoadingLayerBase* AdLoadingLayerBase::s_currentInstance = nullptr;
engine::Action* AdLoadingLayerBase::s_adShowAction = nullptr;
std::function<void()> AdLoadingLayerBase::loadingDoneCallback;

AdLoadingLayerBase* AdLoadingLayerBase::create() {
    auto* layer = new AdLoadingLayerBase();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

AdLoadingLayerBase::~AdLoadingLayerBase() {
    AdsManager* ads = AdsManager::getInstance();
    // The delegate is cleared only while it is still this layer, so another object registered
    // since then keeps receiving reports.
    if (ads->getDelegate() == this) ads->setDelegate(nullptr);
    loadingDoneCallback = nullptr;
    if (s_currentInstance == this) s_currentInstance = nullptr;
}

bool AdLoadingLayerBase::init() {
    if (!engine::Layer::init()) return false;
    minTime_ = 0.0f;
    maxTime_ = 5.0f;
    startTime_ = engine::Clock::current().wallTime();
    s_currentInstance = this;

    touchListener_ = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch; a one-by-one listener swallows only touches it has claimed.
    touchListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touchListener_->setSwallowTouches(true);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    return true;
}

void AdLoadingLayerBase::setSwallowTouch(bool swallow) {
    if (touchListener_ != nullptr) touchListener_->setSwallowTouches(swallow);
}

void AdLoadingLayerBase::onEnter() {
    engine::Layer::onEnter();
    scheduleCheck();
    s_currentInstance = this;
}

void AdLoadingLayerBase::onExit() {
    unschedule(kCheckKey);
    loadingDoneCallback = nullptr;
    if (s_adShowAction != nullptr) {
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            scene->stopAction(s_adShowAction);
        }
        s_adShowAction = nullptr;
    }
    engine::Layer::onExit();
}

void AdLoadingLayerBase::scheduleCheck() {
    schedule([this](float dt) { _timeCheckSchedule(dt); }, kCheckKey);
}

void AdLoadingLayerBase::loadAd(bool rewarded) {
    if (rewarded) return;
    adType_ = ADS_TYPE_INTERSTITIAL;
    adShowing_ = false;
    showWhenLoaded_ = false;
    finishPending_ = false;
    adFinished_ = false;
    done_ = false;
    startTime_ = engine::Clock::current().wallTime();
    // Registered before showAds, so a report made during that call already reaches this layer.
    AdsManager::getInstance()->setDelegate(this);
    if (!isRunning()) return;
    scheduleCheck();
    // A refused request is remembered here, and onAdsLoaded asks again once an interstitial is
    // ready.
    if (!AdsManager::getInstance()->showAds(ADS_TYPE_INTERSTITIAL)) showWhenLoaded_ = true;
}

// Whole seconds are compared, as the loading scene does.
void AdLoadingLayerBase::_timeCheckSchedule(float /*dt*/) {
    // With the maximum at 5, a start at 10.9 s and a check at 15.0 s give 15 - 10 = 5, so the
    // time-out comes after 4.1 real seconds.
    const long elapsed = engine::Clock::current().wallTime().seconds - startTime_.seconds;
    if (static_cast<float>(elapsed) >= minTime_ && adFinished_) {
        _adLoadInTime();
    } else if (static_cast<float>(elapsed) >= maxTime_) {
        _adLoadTimeOut();
    }
}

void AdLoadingLayerBase::_adLoadInTime() { finishOrWait(); }

void AdLoadingLayerBase::_adLoadTimeOut() { finishOrWait(); }

void AdLoadingLayerBase::finishOrWait() {
    if (adShowing_) {
        // Nothing is removed under a visible ad; onAdsCollapsed sees this flag and finishes
        // instead.
        finishPending_ = true;
    } else {
        _taskDone();
    }
}

void AdLoadingLayerBase::_taskDone() {
    unschedule(kCheckKey);
    if (done_) return;  // a late report must not run the callback twice
    done_ = true;
    // The action manager keeps the action and this layer alive while the action runs, so removing the
    // layer from inside it is safe.
    runAction(engine::CallFunc::create([this] {
        // The callback goes first, because removeFromParent takes the layer off the stage and
        // onExit empties it.
        if (loadingDoneCallback) loadingDoneCallback();
        removeFromParent();
    }));
}

void AdLoadingLayerBase::onAdsLoaded(ADS_TYPE type) {
    if (type != adType_) return;
    if (showWhenLoaded_ && type == ADS_TYPE_INTERSTITIAL) AdsManager::getInstance()->showAds(ADS_TYPE_INTERSTITIAL);
}

void AdLoadingLayerBase::onAdsLoadFailed(const std::string& /*message*/, ADS_TYPE type) {
    // A failure counts as finished, so the wait ends at the minimum time instead of the maximum.
    if (type == adType_) adFinished_ = true;
}

void AdLoadingLayerBase::onAdsExpanded(ADS_TYPE type) {
    if (type != adType_) return;
    adFinished_ = true;
    adShowing_ = true;
}

void AdLoadingLayerBase::onAdsCollapsed(ADS_TYPE type) {
    if (type == adType_) {
        if (finishPending_) {
            _taskDone();
            return;
        }
        adShowing_ = false;
    }
    // Checks at once rather than waiting for the next scheduled call.
    _timeCheckSchedule(0.0f);
}
