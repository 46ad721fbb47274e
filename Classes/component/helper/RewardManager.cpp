/*
 * Decides which items are still locked behind a reward and records unlocks. initReward groups the
 * table's rows into products; isRewarded then matches an item against their ranges and reads the
 * stored flag of each match. Products live in memory and are rebuilt on every load, while the
 * flags stay in UserDefault under the plain reward id. Package numbers are positions in the
 * product list, so the order of the table's rows matters to unlocking. Load the table before
 * asking, because an empty list makes every item free.
 */
#include "component/helper/RewardManager.h"

#include "component/helper/RewardProduct.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/UserDefault.h"
#include "framework/CSVParse.h"

const char* const REWARD_ID = "RewardId";
const char* const REWARD_IMG_NAME = "ImgName";
const char* const REWARD_RANGE = "Range";

namespace {

constexpr int kLogDebug = 3;
constexpr int kLogWarn = 5;
constexpr const char* kTag = "RewardManager";

bool storedFlag(const std::string& rewardId) { return engine::UserDefault::getInstance()->getBoolForKey(rewardId, false); }

void storeFlag(const std::string& rewardId, bool unlocked) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(rewardId, unlocked);
    settings->flush();
}

} // namespace

RewardManager* RewardManager::getInstance() {
    static RewardManager* instance = new RewardManager();
    return instance;
}

RewardManager::RewardManager() = default;

RewardManager::~RewardManager() = default;

void RewardManager::initReward(const std::string& fileName) {
    if (!products_.empty()) {
        engine::androidLog(kLogDebug, kTag, "old reward information will be cleared.");
        products_.clear();
    }
    engine::RefPtr<CSVParse> table = CSVParse::create(fileName.c_str());
    if (!table) {
        engine::androidLog(kLogWarn, kTag, "csv file has some problems.");
        return;
    }
    // Row 0 holds the column names, so the data starts at row 1.
    for (unsigned int row = 1; row < table->getRows(); ++row) {
        std::string rewardId = table->getDatas(row, REWARD_ID);
        if (rewardId.empty()) continue;
        std::string imgName = table->getDatas(row, REWARD_IMG_NAME);
        engine::Vec2 range = engine::pointFromString(table->getDatas(row, REWARD_RANGE));
        // Rows with the same id feed one product, which keeps the position of its first row. Ids
        // A, B, A give the list A, B, and package number 2 then means B.
        RewardProduct* product = findProduct(rewardId);
        if (!product) {
            product = RewardProduct::create(rewardId);
            products_.pushBack(product);
        }
        product->insertImg(imgName, range);
    }
}

// The flags are read on each call, so an unlock shows at once. If A covers 1 to 10 and B covers 5
// to 8, unlocking B alone frees item 7 while item 3 stays locked.
bool RewardManager::isRewarded(const std::string& group, long index) const {
    bool covered = false;
    bool unlocked = false;
    for (RewardProduct* product : products_) {
        if (!product->isInRewardRange(group, index)) continue;
        covered = true;
        if (storedFlag(product->getRewardId())) unlocked = true;
    }
    return !covered || unlocked;
}

void RewardManager::rewardById(const std::string& rewardId) {
    RewardProduct* product = findProduct(rewardId);
    if (!product) {
        engine::androidLog(kLogWarn, kTag, "No Reward Prouct id named %s", rewardId.c_str());
        return;
    }
    // One mark per product, matched by list position, so products_ must not change while the
    // recursion runs.
    std::vector<Visit> visits(products_.size(), Visit::Fresh);
    rewardProduct(product, visits);
}

// Walks the packages depth first and stores a product after its packages. If product 1 lists 2 and
// 3, and 2 lists 1, then 2 logs the way back and is stored first, 3 follows and 1 comes last. The
// product must be in products_, since its position indexes visits.
void RewardManager::rewardProduct(RewardProduct* product, std::vector<Visit>& visits) {
    visits[static_cast<std::size_t>(products_.indexOf(product))] = Visit::InProgress;
    for (int index : product->getPackages()) {
        // Package numbers come unchecked from the table; text that is no number arrives as 0 and
        // is dropped here.
        if (index < 1 || static_cast<std::size_t>(index) > products_.size()) {
            engine::androidLog(kLogWarn, kTag, "invalid pkg index.");
            continue;
        }
        std::size_t position = static_cast<std::size_t>(index - 1);
        if (visits[position] == Visit::InProgress) {
            // A table whose package lists refer back to a product being unlocked: it is stored once, below.
            engine::androidLog(kLogWarn, kTag, "pkg list of %s leads back to %s, not followed again.",
                               product->getRewardId().c_str(), products_.at(position)->getRewardId().c_str());
            continue;
        }
        // Reached earlier by another path: when 2 and 3 both list 4, it is stored only once.
        if (visits[position] == Visit::Done) continue;
        rewardProduct(products_.at(position), visits);
    }
    storeFlag(product->getRewardId(), true);
    visits[static_cast<std::size_t>(products_.indexOf(product))] = Visit::Done;
}

// The id is not looked up, so this also works for a product that the current table lacks.
void RewardManager::unRewardById(const std::string& rewardId) { storeFlag(rewardId, false); }

void RewardManager::getAllRewardedId(std::vector<std::string>* out) const {
    if (!out) return;
    for (RewardProduct* product : products_) {
        if (storedFlag(product->getRewardId())) out->push_back(product->getRewardId());
    }
}

void RewardManager::rewardByIndex(int index) {
    if (index < 1 || static_cast<std::size_t>(index) > products_.size()) {
        engine::androidLog(kLogWarn, kTag, "invalid package index.");
        return;
    }
    // Going by id reaches the same product, because initReward never adds an id twice.
    rewardById(products_.at(static_cast<std::size_t>(index - 1))->getRewardId());
}

bool RewardManager::isPackageRewarded(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) > products_.size()) return true;
    return isPackageRewarded(products_.at(static_cast<std::size_t>(index - 1))->getRewardId());
}

bool RewardManager::isPackageRewarded(const std::string& rewardId) const { return storedFlag(rewardId); }

RewardProduct* RewardManager::findProduct(const std::string& rewardId) const {
    for (RewardProduct* product : products_) {
        if (product->getRewardId() == rewardId) return product;
    }
    return nullptr;
}

RewardProduct* RewardManager::findProductByName(const std::string& group) const {
    for (RewardProduct* product : products_) {
        if (product->hasImg(group)) return product;
    }
    return nullptr;
}

void RewardManager::printProductInfos() const {
    for (RewardProduct* product : products_) product->printProductInfos();
}
