// The reward table: products, their ranges and package lists, unlocked through the settings store.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "component/helper/RewardManager.h"
#include "component/helper/RewardProduct.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/platform/UserDefault.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    engine::AutoreleasePool pool;
    // Each input starts with no unlocks; the store's flushes go to a scratch file.
    const std::string settings = fuzz::scratchFolder() + "settings.xml";
    std::remove(settings.c_str());
    engine::UserDefault::resetForTesting(settings);

    const std::string path = fuzz::scratchFile("Reward.csv", data, size);
    RewardManager rewards;
    rewards.initReward(path);
    const std::size_t count = rewards.getProductCount();
    std::vector<std::string> ids;
    for (std::size_t i = 1; i <= count; ++i) {
        fuzz::require(!rewards.isPackageRewarded(static_cast<int>(i)), "a product was unlocked before any reward");
    }
    rewards.printProductInfos();
    // Unlock the products one by one (each follows its package list), probing the ranges as it goes.
    for (std::size_t i = 1; i <= count + 1; ++i) {
        rewards.rewardByIndex(static_cast<int>(i));
        if (i <= count) fuzz::require(rewards.isPackageRewarded(static_cast<int>(i)), "rewardByIndex did not unlock");
        for (const char* group : {"", "pocket", "button", "pattern"}) {
            for (long index : {-1L, 0L, 1L, 7L, 100000L}) rewards.isRewarded(group, index);
        }
        rewards.findProductByName("pocket");
    }
    rewards.getAllRewardedId(&ids);
    fuzz::require(ids.size() <= count, "more unlocked ids than products");
    if (count > 0) rewards.unRewardById(ids.empty() ? std::string() : ids.front());
    return 0;
}
