#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

/// One reward of the table: the item-index ranges it unlocks per item group, and the other products it
/// unlocks with it (1-based positions in the manager's product list).
class RewardProduct : public engine::Ref {
public:
    /// Both ends inclusive: x is the first index, y the last.
    using Range = engine::Vec2;

    /// An autoreleased product with no ranges and no packages.
    static RewardProduct* create(const std::string& rewardId);

    std::string getRewardId() const { return rewardId_; }
    /// True when one of the group's ranges holds `index`.
    bool isInRewardRange(const std::string& group, long index) const;
    /// Adds one table row: a braced number list in `imgName` adds packages (the range is ignored), anything
    /// else adds `range` to that item group.
    void insertImg(const std::string& imgName, const Range& range);
    /// Reads a package list such as "{2,5}" into the product; false when `imgName` is not one.
    bool checkPkgIndex(const std::string& imgName);
    bool hasImg(const std::string& group) const { return ranges_.count(group) != 0; }
    const std::vector<int>& getPackages() const { return packages_; }
    void printProductInfos() const;

private:
    explicit RewardProduct(const std::string& rewardId) : rewardId_(rewardId) {}

    std::string rewardId_;
    std::unordered_map<std::string, std::vector<Range>> ranges_;
    std::vector<int> packages_;
};
