#pragma once

#include <jni.h>

#include <string>
#include <vector>

// The platform services a rewarded unlock goes through (system functions, banner, interstitial and rewarded
// ads, analytics) as Java stand-ins, registered for one test: calls are recorded, answers scripted.
namespace standins {

class RewardServices {
public:
    /// Registers the services and forgets earlier calls and scripts; the network is up and every asset
    /// folder lists `listed` pictures until a test scripts otherwise.
    void start(int listed);
    /// Drops the registrations and the ads hooks a request left behind.
    void stop();

    /// The platform alerts shown so far, by their text.
    static std::vector<std::string> alerts();
    static int countCalls(const std::string& prefix);

    /// The platform's reports to an armed rewarded video, through the ads bridge.
    void reportReward(bool flag);
    void reportRewardedLoadFailed();

private:
    std::vector<jobject> services_;
    jobject rewarded_ = nullptr;
};

} // namespace standins
