/*
 * Collects what one reward covers, one table row at a time. The name text of a row decides its
 * place: a number list extends the packages, any other name becomes a key of the range map. Rows
 * add to what is there and replace nothing. Package numbers are stored as read; RewardManager
 * checks them when it unlocks.
 */
#include "component/helper/RewardProduct.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "framework/FrameWorkHelper.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "RewardProduct";

} // namespace

RewardProduct* RewardProduct::create(const std::string& rewardId) {
    auto* product = new RewardProduct(rewardId);
    product->autorelease();
    return product;
}

bool RewardProduct::isInRewardRange(const std::string& group, long index) const {
    auto it = ranges_.find(group);
    // A lookup with [] would add an empty entry, and hasImg would then report a group without
    // ranges.
    if (it == ranges_.end()) return false;
    float value = static_cast<float>(index);
    for (const Range& range : it->second) {
        // A range {1,10} holds 1 and 10 but not 11; one whose x is above its y holds nothing.
        if (range.x <= value && value <= range.y) return true;
    }
    return false;
}

void RewardProduct::insertImg(const std::string& imgName, const Range& range) {
    // This test also stores the packages, so nothing is left to do for such a row.
    if (checkPkgIndex(imgName)) return;
    ranges_[imgName].push_back(range);
}

bool RewardProduct::checkPkgIndex(const std::string& imgName) {
    std::vector<std::string> items;
    // A list without items counts as no list, so insertImg treats its text as a group name.
    if (!FrameWorkHelper::splitWithForm(imgName, items) || items.empty()) return false;
    for (const std::string& item : items) packages_.push_back(std::atoi(item.c_str()));
    return true;
}

void RewardProduct::printProductInfos() const {
    if (packages_.empty()) {
        engine::androidLog(kLogDebug, kTag, "%s unlocks no other pkgs", rewardId_.c_str());
    } else {
        std::string list;
        char buffer[32];
        for (int index : packages_) {
            std::snprintf(buffer, sizeof(buffer), "%d, ", index);
            list += buffer;
        }
        engine::androidLog(kLogDebug, kTag, "%s unlock other pkgs = %s", rewardId_.c_str(), list.c_str());
    }
    for (const auto& group : ranges_) {
        std::string list;
        char buffer[64];
        for (const Range& range : group.second) {
            // As numbers: the table's ends may be beyond an int, where a cast is undefined.
            std::snprintf(buffer, sizeof(buffer), "{%g,%g},", static_cast<double>(range.x), static_cast<double>(range.y));
            list += buffer;
        }
        engine::androidLog(kLogDebug, kTag, "%s %s range = %s", rewardId_.c_str(), group.first.c_str(),
                           list.c_str());
    }
}
