#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

struct RewardAdsInfo;

/// The dress-up room's side of unlocking a locked item by a rewarded video: the network check, the request
/// for the video, and what each outcome does. The room supplies the unlock itself (store, refresh, sparkle)
/// and what follows the interstitial fallback.
///
/// Only one request is pending at a time; a second locked tap replaces it. An outcome with nothing pending is
/// ignored, and each outcome is acted on once. The pending item node is kept by a counted reference.
class DressRewardFlow {
public:
    /// The platform's part, behind one small interface so tests can stand in for it.
    class Services {
    public:
        virtual ~Services() = default;
        virtual bool networkAvailable();
        virtual void alert(const std::string& text);
        /// Remembers `rewardId` with the unlock store and asks for a rewarded video; a refusal may report
        /// its outcome before this returns.
        virtual void requestVideo(const std::string& rewardId);
        /// True when an interstitial is shown.
        virtual bool showInterstitial();
        virtual void reportPlayed();
        virtual void playEffect(const std::string& file);
    };

    /// The item a request is for.
    struct Request {
        std::string key;
        long index = 0;
        engine::RefPtr<engine::Node> item;
    };
    using Action = std::function<void(const Request&)>;

    static constexpr const char* kNoNetwork = "Please check your internet & try again later.";
    static constexpr const char* kVideoFailed = "Sorry, the video is fail to play. Please try again later.";
    static constexpr const char* kRewarded = "Congratulations! you've got your reward!";
    static constexpr const char* kGotSound = "sound/got.mp3";

    /// `unlock` stores the reward and shows it (the rewarded outcome); `afterCross` runs when an interstitial
    /// stood in for a video that could not be shown. Null `services` use the app frame's.
    DressRewardFlow(Action unlock, Action afterCross, std::unique_ptr<Services> services = nullptr);

    /// A locked item was tapped: without network only the alert; otherwise the request becomes pending and a
    /// video is asked for under "<key>_<index>". The item is not dressed.
    void request(const std::string& key, long index, engine::Node* item);
    /// The outcome of "reward_callback" for the pending request.
    void onOutcome(const RewardAdsInfo& info);

    bool isPending() const { return pending_; }
    /// The request made last (pending or done).
    const Request& lastRequest() const { return request_; }

private:
    Action unlock_;
    Action afterCross_;
    std::unique_ptr<Services> services_;
    Request request_;
    bool pending_ = false;
};
