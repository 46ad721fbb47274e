/*
 * Checks the game's small data store: dress choices by name, colour tables, tool page names, a
 * retained skeleton node and the once-a-day test. Most cases build a fresh GameData and need
 * nothing else, and captured log lines serve as evidence for lookups that are refused. The daily
 * cases use a fixture with a scratch settings file and a manual clock, since isNewDay compares the
 * local date with the one it stored there. Each call to it also stores today's date, so the order
 * of calls and clock moves decides every result.
 */
#include "component/helper/GameData.h"

#include <gtest/gtest.h>

#include <string>

#include "component/helper/PenColor.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/UserDefault.h"

namespace {

// All sixteen names that setup must provide, whichever of the maps a name is kept in.
const char* const kAllKeys[] = {"hair", "diy_top", "diy_bottom", "diy_dress", "dress",    "shoes",
                                "bottom", "top",   "coat",       "bag",       "tie",      "socks",
                                "earring", "necklace", "contact_lens", "mascara"};

TEST(GameDataTest, EveryNameReadsMinusOneUntilTheMapsAreSetUp) {
    GameData data;
    engine::LogCapture log;
    EXPECT_EQ(data.getDressDataByName("hair"), -1);
    EXPECT_TRUE(log.contains("getDressDataByName : \"hair\" is not exist "));

    // Setting a name does not create it: without setup the value is dropped with a log line, and
    // the next read still gives -1.
    data.setDressDataByName("earring", 3);
    EXPECT_TRUE(log.contains("setDressDataByName : \"earring\" is not exist "));
    EXPECT_EQ(data.getDressDataByName("earring"), -1) << "nothing was stored";
}

TEST(GameDataTest, SetupGivesSixteenKeysAtZero) {
    GameData data;
    data.setupDressDataMap();
    data.setDressDataByName("top", 4);
    data.setDressDataByName("earring", 2);
    EXPECT_EQ(data.getDressDataByName("top"), 4);
    EXPECT_EQ(data.getDressDataByName("earring"), 2);
    // Asked for with count before at, because at throws on a missing key and would hide which
    // check failed.
    ASSERT_EQ(data.getDressMapInMake()->count("earring"), 1u);
    EXPECT_EQ(data.getDressMapInMake()->at("earring"), 2) << "make-up keys live in the make map";
    EXPECT_EQ(data.getDressMapInMake()->size(), 4u);

    // Clearing puts the values back to 0 but keeps the keys. If the keys went too, the reads below
    // would give -1 and log a line each.
    data.clearDressData();
    engine::LogCapture log;
    for (const char* key : kAllKeys) EXPECT_EQ(data.getDressDataByName(key), 0) << key;
    EXPECT_TRUE(log.lines().empty());

    data.setDressDataByName("hat", 1);
    EXPECT_EQ(data.getDressDataByName("hat"), -1);
    // One line from the refused set and one from the failed get; the searched text is the part
    // both messages share.
    EXPECT_EQ(log.count("\"hat\" is not exist"), 2);
}

TEST(GameDataTest, BagColoursAreTheTwelveOfTheStrip) {
    const int rgb[12][3] = {{240, 65, 138}, {252, 226, 161}, {76, 252, 111},  {72, 215, 253},
                            {254, 215, 70}, {246, 40, 218},  {192, 138, 249}, {141, 230, 193},
                            {253, 141, 141}, {178, 141, 124}, {201, 255, 234}, {205, 216, 254}};
    GameData data;
    // Numbers start at 1, so colour i is row i - 1 of the table. Channels are scaled to 0..1: for
    // i = 1, red is 240 / 255 = 0.941.
    for (int i = 1; i <= 12; ++i) {
        engine::Color4F c = data.getTargetColor(i);
        EXPECT_FLOAT_EQ(c.r, rgb[i - 1][0] / 255.0f) << i;
        EXPECT_FLOAT_EQ(c.g, rgb[i - 1][1] / 255.0f) << i;
        EXPECT_FLOAT_EQ(c.b, rgb[i - 1][2] / 255.0f) << i;
        EXPECT_EQ(c.a, 1.0f) << i;
    }
    engine::LogCapture log;
    // The numbers just outside 1..12 give white and log one failed assert each, without ending the
    // program.
    EXPECT_EQ(data.getTargetColor(0), engine::Color4F::WHITE);
    EXPECT_EQ(data.getTargetColor(13), engine::Color4F::WHITE);
    EXPECT_EQ(log.count("Assert failed: "), 2);
}

TEST(GameDataTest, PenColoursAreEightNewObjectsOwnedByTheList) {
    const int rgb[8][3] = {{222, 62, 62}, {98, 58, 1},   {155, 1, 144}, {28, 131, 222},
                           {107, 14, 207}, {2, 172, 83}, {186, 196, 0}, {28, 208, 194}};
    GameData data;
    engine::Vector<PenColor*> pens = data.getPenColors();
    ASSERT_EQ(pens.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        PenColor* pen = pens.at(static_cast<std::size_t>(i));
        // Pen ids start at 0, unlike the bag colours, and the channels stay on the 0..255 scale:
        // pen 0 has a red of 222, not 0.871.
        EXPECT_EQ(pen->getIid(), i);
        EXPECT_EQ(pen->getR(), static_cast<float>(rgb[i][0])) << i;
        EXPECT_EQ(pen->getG(), static_cast<float>(rgb[i][1])) << i;
        EXPECT_EQ(pen->getB(), static_cast<float>(rgb[i][2])) << i;
        // A count of 1 means the creating reference was given up once the list had retained the
        // pen, so the pens go away with the list.
        EXPECT_EQ(pen->getReferenceCount(), 1u) << "only the list holds pen " << i;
    }
    // The first list is still alive here, so its pen's address cannot have been reused and
    // differing pointers do mean differing objects.
    EXPECT_NE(data.getPenColors().at(0), pens.at(0)) << "every call makes new objects";
}

TEST(GameDataTest, ToolPagesDependOnTheExactBagKey) {
    using Names = std::vector<std::string>;
    const Names bagFolders{"pattern", "diaolian", "deco"};
    const Names cardFolders{"card", "format", "tiezhi", "signatur", "set"};
    const Names bagButtons{"btn_color", "btn_diaolian", "btn_decorate"};
    const Names cardButtons{"1_card", "2_format", "3_tiezhi", "4_pen", "5_card_set"};
    GameData data;
    // Near misses count as any other key: the match is case-sensitive, a trailing space breaks it,
    // and an empty key gets the card pages too.
    for (const char* key : {"card", "", "Bag2", "bag2 "}) {
        EXPECT_EQ(data.getPathFile(key), cardFolders) << key;
        EXPECT_EQ(data.getBtnNames(key), cardButtons) << key;
    }
    EXPECT_EQ(data.getPathFile("bag2"), bagFolders);
    EXPECT_EQ(data.getBtnNames("bag2"), bagButtons);
}

TEST(GameDataTest, ModelSkeletonIsRetainedWhileStored) {
    engine::AutoreleasePool pool;
    GameData data;
    engine::RefPtr<engine::Node> skeleton = engine::Node::create();
    // Taken as a baseline because the new node may already be held by more than the RefPtr; only
    // the differences matter below.
    unsigned int before = skeleton->getReferenceCount();
    data.setModelSkeleton(skeleton.get());
    EXPECT_EQ(skeleton->getReferenceCount(), before + 1);
    // Storing the same node again must leave the count balanced, or the single clear below could
    // not bring it back to the baseline.
    data.setModelSkeleton(skeleton.get());
    EXPECT_EQ(skeleton->getReferenceCount(), before + 1) << "storing it again takes no second reference";
    data.clearModelSkeleton();
    EXPECT_EQ(skeleton->getReferenceCount(), before);
    EXPECT_EQ(data.getModelSkeleton(), nullptr);
}

// The daily check against a settable local date.
class NewDayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        // The settings file sits in this test's own folder, so no stored date carries over from
        // one daily test to the next.
        path_ = dir_.path() + "UserDefault.xml";
        engine::UserDefault::resetForTesting(path_);
    }
    void TearDown() override { engine::UserDefault::resetForTesting(""); }

    static constexpr long kDay = 86400;
    static constexpr long kNoon2023Jan1 = 1672531200 + 12 * 3600;  // 2023-01-01 12:00 UTC

    engine::test::TempDir dir_;
    std::string path_;
    engine::ManualClock clock_{kNoon2023Jan1 + 40 * kDay};  // 10 February 2023, day 40
    // Needs clock_ built before it, and lets go of it first on destruction.
    engine::ScopedClock scoped_{clock_};
    GameData data_;
};

TEST_F(NewDayTest, FirstLaunchStoresTodayAndIsTheSameDay) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    engine::LogCapture log;
    EXPECT_FALSE(data_.isNewDay());
    EXPECT_TRUE(log.contains("==== Same day, Same year ===="));
    EXPECT_EQ(settings->getIntegerForKey("Year", 0), 2023);
    // The fallback is -1 because 0 is a real day number, 1 January, and could not be told from a
    // missing key.
    EXPECT_EQ(settings->getIntegerForKey("Day", -1), 40);
}

TEST_F(NewDayTest, TheNextDayIsNewOnce) {
    EXPECT_FALSE(data_.isNewDay());
    clock_.advance(11 * 3600);  // 23:00, still the same day
    EXPECT_FALSE(data_.isNewDay());

    // Only 13 hours after the first check, yet a new day: the calendar date counts, not 24 elapsed
    // hours. The call that returns true stores day 41, which is why the next one returns false.
    clock_.advance(2 * 3600);  // 01:00 the next day
    engine::LogCapture log;
    EXPECT_TRUE(data_.isNewDay());
    EXPECT_TRUE(log.contains("==== New Day !!! ===="));
    EXPECT_FALSE(data_.isNewDay());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("Day", -1), 41);
}

TEST_F(NewDayTest, SameDayNumberInAnotherYearIsNew) {
    clock_.setWallTime(kNoon2023Jan1);  // 2023, day 0
    EXPECT_FALSE(data_.isNewDay());
    // 2023 has 365 days, so this lands on day 0 again and only the year tells the two dates apart.
    // That case has its own log message.
    clock_.setWallTime(kNoon2023Jan1 + 365 * kDay);  // 2024-01-01, day 0 again
    engine::LogCapture log;
    EXPECT_TRUE(data_.isNewDay());
    EXPECT_TRUE(log.contains("==== Same day, New Year, Also a New Day !!! ===="));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("Year", 0), 2024);
    EXPECT_FALSE(data_.isNewDay());
}

TEST_F(NewDayTest, UsesTheLocalDateNotUtc) {
    clock_.setWallTime(kNoon2023Jan1 + 11 * 3600);  // 23:00 UTC on day 0
    clock_.setUtcOffset(0);
    EXPECT_FALSE(data_.isNewDay());
    // Only the offset changes, not the instant: 23:00 + 8 hours is 07:00 on day 1, while the
    // stored day is 0.
    clock_.setUtcOffset(8 * 3600);  // the same instant is already 07:00 on day 1 at UTC+8
    EXPECT_TRUE(data_.isNewDay());
}

} // namespace
