#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector.h"

class RewardProduct;

/// Header names of the reward table's columns.
extern const char* const REWARD_ID;
extern const char* const REWARD_IMG_NAME;
extern const char* const REWARD_RANGE;

/// Which items a rewarded video still has to unlock. Products come from the reward table; each unlock is
/// a settings-store bool under the product's id (absent = locked), flushed on every change.
class RewardManager {
public:
    /// The one store, made on first use and kept for the run.
    static RewardManager* getInstance();

    RewardManager();
    ~RewardManager();
    RewardManager(const RewardManager&) = delete;
    RewardManager& operator=(const RewardManager&) = delete;

    /// Replaces the products with those of the table `fileName`; the stored unlocks are kept. A missing
    /// table leaves the store empty (one log line), so nothing is locked.
    void initReward(const std::string& fileName);
    /// True when the item is free: no product covers it, or one covering product is unlocked.
    bool isRewarded(const std::string& group, long index) const;
    /// Remembers the reward a video is about to be asked for.
    void setRewardId(const std::string& rewardId) { rewardId_ = rewardId; }
    const std::string& getRewardId() const { return rewardId_; }
    /// Unlocks the products of the product's package list (their own packages in turn), then the product;
    /// each product is followed at most once, so package cycles end. An unknown id is logged only.
    void rewardById(const std::string& rewardId);
    /// Locks `rewardId` again; packages unlocked with it stay unlocked.
    void unRewardById(const std::string& rewardId);
    /// Appends the id of every unlocked product, in table order; `out` is not cleared.
    void getAllRewardedId(std::vector<std::string>* out) const;

    /// Unlocks the `index`-th product (from 1); an index outside the list is logged and ignored.
    void rewardByIndex(int index);
    /// The stored flag of the `index`-th product; true for an index outside the list.
    bool isPackageRewarded(int index) const;
    bool isPackageRewarded(const std::string& rewardId) const;
    /// The first product with that id, or null.
    RewardProduct* findProduct(const std::string& rewardId) const;
    /// The first product with ranges for `group`, or null.
    RewardProduct* findProductByName(const std::string& group) const;
    std::size_t getProductCount() const { return products_.size(); }
    void printProductInfos() const;

private:
    enum class Visit { Fresh, InProgress, Done };
    void rewardProduct(RewardProduct* product, std::vector<Visit>& visits);

    std::string rewardId_;
    engine::Vector<RewardProduct*> products_;
};
