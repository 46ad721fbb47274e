/*
 * Runs RewardManager against small CSV tables written to a temporary folder, which also holds the
 * settings file. A table row ties a product id to a picture group and an index range, or to a
 * package of other products; unlocking sets a flag under the id in UserDefault. Tests load a table
 * first, unlock or lock ids, then look at the flags in memory, at the flags reread from disk, or
 * at the captured log. The last test joins this with GameData's day check.
 */
#include "component/helper/RewardManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/helper/GameData.h"
#include "component/helper/RewardProduct.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/UserDefault.h"

namespace {

using Ids = std::vector<std::string>;

// Products in table order: 1 A, 2 B, 3 C, 4 D, 5 E.
const char* const kTable =
    "RewardId,ImgName,Range,Note\r\n"
    "A,G,\"{3,5}\",three to five\r\n"
    "B,\"{1,3}\",\"{0,0}\",package of A and C\r\n"
    "C,H,\"{1,2}\"\r\n"
    "\r\n"
    "A,G,\"{7,7}\"\r\n"
    "A,K,\"{1,1}\"\r\n"
    "D,G,\"{4,4}\",overlaps A\r\n"
    ",G,\"{9,9}\",no id\r\n"
    "E,\"{0,9,2}\",,two bad indexes\r\n";

class RewardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // FileUtils is shared by the whole process, so its root and search paths are remembered
        // before they are replaced, and put back in TearDown. The "content" search path is what
        // lets initReward("Reward.csv") find content/Reward.csv.
        savedRoot_ = files->getResourceRoot();
        savedPaths_ = files->getSearchPaths();
        files->setResourceRoot(dir_.path());
        files->setSearchPaths({"ui", "content"});
        dir_.write("content/Reward.csv", kTable);
        settingsPath_ = dir_.path() + "UserDefault.xml";
        engine::UserDefault::resetForTesting(settingsPath_);
    }
    void TearDown() override {
        engine::UserDefault::resetForTesting("");
        engine::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }

    // The flag as the next launch reads it from the file.
    bool storedAfterRestart(const std::string& id) {
        // Drops the settings held in memory, so a value that was set but not flushed would be lost
        // here. A missing key and a stored false both come back as false.
        engine::UserDefault::resetForTesting(settingsPath_);
        return engine::UserDefault::getInstance()->getBoolForKey(id, false);
    }
    Ids unlocked() const {
        Ids ids;
        rewards_.getAllRewardedId(&ids);
        return ids;
    }

    // Members are destroyed from the bottom up: rewards_ goes first and the pool last, so the pool
    // outlives the manager that may have put objects in it.
    engine::AutoreleasePool pool_;
    engine::test::TempDir dir_;
    std::string settingsPath_;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
    RewardManager rewards_;
};

// Rows with the same id merge, so the three A rows make one product, and the blank line and the
// row without an id add none. Products are numbered from 1 by first appearance: A, B, C, D, E.
TEST_F(RewardManagerTest, TableRowsFeedOneProductPerId) {
    rewards_.initReward("Reward.csv");
    ASSERT_EQ(rewards_.getProductCount(), 5u) << "the row without an id is skipped";
    RewardProduct* a = rewards_.findProduct("A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->hasImg("G"));
    EXPECT_TRUE(a->hasImg("K"));
    // D also covers G, but A comes first in the table and is the one returned.
    EXPECT_EQ(rewards_.findProductByName("G"), a);
    EXPECT_EQ(rewards_.findProductByName("H"), rewards_.findProduct("C"));
    EXPECT_EQ(rewards_.findProductByName("nothing"), nullptr);
    // A braced list in the picture column names package members by number, so {1,3} means A and C
    // and is not a group of that name. Numbers are not checked while loading: E keeps 0 and 9.
    EXPECT_EQ(rewards_.findProduct("B")->getPackages(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(rewards_.findProduct("B")->hasImg("{1,3}"));
    EXPECT_EQ(rewards_.findProduct("E")->getPackages(), (std::vector<int>{0, 9, 2}));
}

TEST_F(RewardManagerTest, RangesLockTheirItemsUntilUnlocked) {
    rewards_.initReward("Reward.csv");
    struct Case {
        const char* group;
        long index;
        bool freeBefore, freeAfterA;
    };
    // True means free to use. A covers G 3 to 5, G 7 and K 1, with both ends included, so G 2 and
    // 6 are free from the start. G 4 is also covered by D, yet unlocking A is enough to free it. H
    // 1 belongs to C and stays locked. Groups without a product are free, and names match by case:
    // "g" is not "G".
    const Case cases[] = {
        {"G", 2, true, true},   {"G", 3, false, true}, {"G", 4, false, true}, {"G", 5, false, true},
        {"G", 6, true, true},   {"G", 7, false, true}, {"G", 9, true, true},  {"K", 1, false, true},
        {"H", 1, false, false}, {"H", 3, true, true},  {"other", 3, true, true}, {"g", 3, true, true},
    };
    for (const Case& c : cases) EXPECT_EQ(rewards_.isRewarded(c.group, c.index), c.freeBefore) << c.group << c.index;
    rewards_.rewardById("A");
    for (const Case& c : cases) EXPECT_EQ(rewards_.isRewarded(c.group, c.index), c.freeAfterA) << c.group << c.index;
    EXPECT_TRUE(storedAfterRestart("A")) << "flushed at once";
    EXPECT_FALSE(storedAfterRestart("B")) << "a member does not unlock the package that lists it";
    EXPECT_FALSE(storedAfterRestart("D"));
}

TEST_F(RewardManagerTest, AnItemCoveredTwiceIsFreedByEitherProduct) {
    rewards_.initReward("Reward.csv");
    rewards_.rewardById("D");
    EXPECT_TRUE(rewards_.isRewarded("G", 4));
    EXPECT_FALSE(rewards_.isRewarded("G", 3));
}

TEST_F(RewardManagerTest, PackageUnlocksItsMembersThenItself) {
    rewards_.initReward("Reward.csv");
    rewards_.rewardById("B");
    EXPECT_EQ(unlocked(), (Ids{"A", "B", "C"}));
    EXPECT_TRUE(rewards_.isRewarded("H", 2));
    EXPECT_TRUE(storedAfterRestart("A"));
    EXPECT_TRUE(storedAfterRestart("B"));
    EXPECT_TRUE(storedAfterRestart("C"));
    EXPECT_FALSE(storedAfterRestart("D"));

    // Locking the package again leaves what it unlocked.
    rewards_.unRewardById("B");
    EXPECT_EQ(unlocked(), (Ids{"A", "C"}));
}

TEST_F(RewardManagerTest, BadPackageIndexesAreSkippedAndTheRestCount) {
    rewards_.initReward("Reward.csv");
    engine::LogCapture log;
    rewards_.rewardById("E");
    // Of {0,9,2}, 0 and 9 fall outside 1 to 5, so they are logged and passed over, and the
    // unlocking goes on to 2.
    EXPECT_EQ(log.count("invalid pkg index."), 2);
    EXPECT_EQ(unlocked(), (Ids{"A", "B", "C", "E"})) << "index 2 is B, and B brings A and C";

    log.clear();
    rewards_.rewardByIndex(0);
    rewards_.rewardByIndex(6);
    EXPECT_EQ(log.count("invalid package index."), 2);
    rewards_.rewardByIndex(4);
    EXPECT_TRUE(rewards_.isPackageRewarded("D"));
    EXPECT_TRUE(rewards_.isPackageRewarded(4));
    EXPECT_TRUE(rewards_.isPackageRewarded(99)) << "no such package: nothing to unlock";
}

TEST_F(RewardManagerTest, UnknownIdsStoreNothingWhenUnlockedAndFalseWhenLocked) {
    rewards_.initReward("Reward.csv");
    engine::LogCapture log;
    rewards_.rewardById("Z");
    EXPECT_TRUE(log.contains("No Reward Prouct id named Z"));
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("Z"));

    log.clear();
    // Unlike unlocking, locking writes its flag and logs nothing even for an id the table lacks.
    // hasKey and the default of true below tell a stored false from a missing key.
    rewards_.unRewardById("Y");
    EXPECT_TRUE(log.lines().empty());
    engine::UserDefault::resetForTesting(settingsPath_);
    EXPECT_TRUE(engine::UserDefault::getInstance()->hasKey("Y"));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("Y", true));
}

TEST_F(RewardManagerTest, ListingAppendsInTableOrder) {
    rewards_.initReward("Reward.csv");
    rewards_.rewardById("D");
    rewards_.rewardById("A");
    Ids ids{"kept"};
    rewards_.getAllRewardedId(&ids);
    EXPECT_EQ(ids, (Ids{"kept", "A", "D"}));
}

TEST_F(RewardManagerTest, ReloadingReplacesProductsAndKeepsFlags) {
    rewards_.initReward("Reward.csv");
    rewards_.rewardById("C");
    engine::LogCapture log;
    rewards_.initReward("Reward.csv");
    EXPECT_TRUE(log.contains("old reward information will be cleared."));
    // Still 5 and not 10, since the old products are dropped first. The flags live in UserDefault
    // under the id, so a reload does not touch them.
    EXPECT_EQ(rewards_.getProductCount(), 5u);
    EXPECT_EQ(unlocked(), (Ids{"C"}));
}

TEST_F(RewardManagerTest, MissingTableLocksNothing) {
    engine::LogCapture log;
    rewards_.initReward("Nowhere.csv");
    EXPECT_TRUE(log.contains("csv file has some problems."));
    EXPECT_EQ(rewards_.getProductCount(), 0u);
    EXPECT_TRUE(rewards_.isRewarded("G", 3));
    rewards_.rewardById("A");
    EXPECT_TRUE(log.contains("No Reward Prouct id named A"));
}

TEST_F(RewardManagerTest, LfOnlyTableLoadsTheSameProducts) {
    std::string lfOnly = kTable;
    for (std::string::size_type at; (at = lfOnly.find("\r\n")) != std::string::npos;) lfOnly.erase(at, 1);
    dir_.write("content/RewardLF.csv", lfOnly);
    rewards_.initReward("RewardLF.csv");
    EXPECT_EQ(rewards_.getProductCount(), 5u);
    EXPECT_FALSE(rewards_.isRewarded("G", 5));
}

TEST_F(RewardManagerTest, CyclicPackagesEnd) {
    // 1 X lists Y, 2 Y lists X and itself, 3 Z lists X and Y (no cycle through Z), 4 W lists Z twice.
    dir_.write("content/Cycle.csv",
               "RewardId,ImgName,Range\r\n"
               "X,\"{2}\",\r\n"
               "X,P,\"{1,1}\"\r\n"
               "Y,\"{1,2}\",\r\n"
               "Z,\"{1,2}\",\r\n"
               "W,\"{3,3}\",\r\n");
    rewards_.initReward("Cycle.csv");
    engine::LogCapture log;
    rewards_.rewardById("X");
    EXPECT_EQ(unlocked(), (Ids{"X", "Y"}));
    EXPECT_TRUE(rewards_.isRewarded("P", 1));
    EXPECT_EQ(log.count("not followed again"), 2) << "Y back to X, and Y to itself";

    log.clear();
    rewards_.unRewardById("X");
    rewards_.unRewardById("Y");
    rewards_.rewardById("W");
    EXPECT_EQ(unlocked(), (Ids{"X", "Y", "Z", "W"}));
    // W goes to Z, Z to X, X to Y, and Y again meets X and itself: two messages. Z's own entry for
    // Y and W's second entry for Z repeat finished products and must stay silent.
    EXPECT_EQ(log.count("not followed again"), 2) << "a product reached twice without a cycle is not a cycle";
}

TEST_F(RewardManagerTest, RangesBeyondAnIntAreListedAndCoverWhatTheySay) {
    dir_.write("content/Wide.csv",
               "RewardId,ImgName,Range\n"
               "far,G,\"{1e39,1e39}\"\n"
               "wide,H,\"{-3e9,3e9}\"\n");
    rewards_.initReward("Wide.csv");
    engine::LogCapture log;
    rewards_.printProductInfos();
    // 1e39 is above the largest float, about 3.4e38, so both ends become infinity and 5 lies below
    // the range. 3e9 is above the 32-bit int limit of 2147483647 but fits a float, so H 5 lies
    // inside its range and is locked.
    EXPECT_TRUE(log.contains("far G range = {inf,inf},")) << log.lines().front().message;
    EXPECT_TRUE(log.contains("wide H range = {-3e+09,3e+09},"));
    EXPECT_TRUE(rewards_.isRewarded("G", 5));
    EXPECT_FALSE(rewards_.isRewarded("H", 5));
}

TEST_F(RewardManagerTest, NewDayLocksEveryUnlockAgain) {
    engine::ManualClock clock(1672531200 + 12 * 3600);
    engine::ScopedClock scoped(clock);
    GameData data;
    rewards_.initReward("Reward.csv");

    // What start-up does on each launch: clear the unlocks when a new day has begun.
    auto launch = [&] {
        if (!data.isNewDay()) return;
        Ids ids;
        // The ids are collected before the first one is locked, so the list does not change while
        // it is walked.
        rewards_.getAllRewardedId(&ids);
        for (const std::string& id : ids) rewards_.unRewardById(id);
    };
    // This launch has no unlocks to clear. The next one, on the same day, must see isNewDay()
    // answer false, or A, B and C would be locked again.
    launch();
    rewards_.rewardById("B");
    launch();
    EXPECT_EQ(unlocked(), (Ids{"A", "B", "C"})) << "same day: unlocks kept";

    clock.advance(86400);
    launch();
    EXPECT_TRUE(unlocked().empty());
    EXPECT_FALSE(rewards_.isRewarded("G", 3));
    EXPECT_FALSE(storedAfterRestart("B"));
}

} // namespace
