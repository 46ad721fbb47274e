#pragma once

#include <string>

#include "scene/SceneController.h"

/// What a listener of "reward_callback" receives as user data. It lives on the dispatcher's stack: read it
/// during the callback and keep no pointer to it. Grant the reward only for REWARDED or CHECK_EXPIRED with
/// `flag` false.
struct RewardAdsInfo {
    /// The platform's reward name for a reported reward; empty for every other outcome.
    std::string name;
    /// True when the video did not earn the reward; always true for SHOW_FAILED and LOAD_FAILED.
    bool flag = false;
    SceneController::RewardCode code = SceneController::REWARDED;
};

/// The event every rewarded outcome is reported under.
constexpr const char* kRewardCallbackEvent = "reward_callback";
