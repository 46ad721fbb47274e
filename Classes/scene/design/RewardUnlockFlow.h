#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Node.h"

struct RewardAdsInfo;

/// The locked-item flow of the design and dress-up scenes. A tap on a locked item asks for a rewarded
/// video (after the network check); the one "reward_callback" that answers unlocks the item as the reward
/// "<key><index>", lets the owner refresh its widgets and sparkles on the item's icon. A video the platform
/// refuses falls back to an interstitial, which unlocks just the same. The tap itself never applies the
/// item: the player taps it again.
///
/// Only the request under way is answered: an outcome while nothing is pending is ignored, and a handled
/// outcome ends the request. The icon is held until its outcome is used; its sparkle is skipped when the
/// icon has left its parent meanwhile (a strip or grid rebuilt under the video).
///
/// The owner scene keeps the flow for its whole life; the flow listens to "reward_callback" from its
/// construction to its destruction. Render thread only.
class RewardUnlockFlow {
public:
    /// Told (key, index) once the unlock is stored, to take the lock badge off the owner's widget.
    using Refresh = std::function<void(const std::string& key, int index)>;

    static constexpr const char* kNoNetworkAlert = "Please check your internet & try again later.";
    static constexpr const char* kFailedAlert = "Sorry, the video is fail to play. Please try again later.";
    static constexpr const char* kRewardAlert = "Congratulations! you've got your reward!";
    static constexpr const char* kRewardSound = "sound/got.mp3";
    static constexpr const char* kAnalyticsEvent = "RewaredAds";
    static constexpr const char* kAnalyticsValue = "Play Successful.";

    /// `owner` runs the delayed unlock of the interstitial fallback; `crossDelay` seconds after that
    /// fallback the unlock comes (0: at once, then the chime; above 0: the chime at once, the unlock later).
    RewardUnlockFlow(engine::Node* owner, Refresh refresh, float crossDelay = 0.0f);
    ~RewardUnlockFlow();
    RewardUnlockFlow(const RewardUnlockFlow&) = delete;
    RewardUnlockFlow& operator=(const RewardUnlockFlow&) = delete;

    /// A tap on a locked item. Without network: the internet alert, and nothing is requested (false).
    /// Otherwise (key, index, icon) becomes the pending request, `rewardIdValue` goes to
    /// RewardManager::setRewardId and a rewarded video is asked for (true); a refusal is handled before
    /// this returns. `icon` may be null (nothing to sparkle on).
    bool request(const std::string& key, int index, engine::Node* icon, const std::string& rewardIdValue);

    /// The outcome of the video, as "reward_callback" reports it.
    void onOutcome(const RewardAdsInfo& info);

    bool isPending() const { return pending_; }
    /// The pending request (or the last one, once handled; the icon is let go then).
    const std::string& getKey() const { return request_.key; }
    int getIndex() const { return request_.index; }
    engine::Node* getItem() const { return request_.icon.get(); }

private:
    struct Request {
        std::string key;
        int index = 0;
        engine::RefPtr<engine::Node> icon;
    };

    /// Stores the unlock, refreshes and sparkles.
    void afterRewardAds(const Request& request);
    /// The interstitial was shown in place of the video.
    void afterCross(const Request& request);
    /// The pending request, which is no longer pending.
    Request take();

    engine::Node* owner_;
    Refresh refresh_;
    float crossDelay_;
    bool pending_ = false;
    Request request_;
    engine::RefPtr<engine::EventListenerCustom> listener_;
};
