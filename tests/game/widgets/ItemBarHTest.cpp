// The item strip counts its icons through the platform's asset listing, so these tests run the desktop
// services in a JVM, as the host does, over a resource root that every test refills.
#include "widgets/ItemBarH.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "JvmLauncher.h"
#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/widgets/WidgetTestSupport.h"
#include "platform/RenderThread.h"
#include "widgets/UnlockDecor.h"

using engine::Size;
using engine::Vec2;

namespace {

// Ends with a slash because names are appended to it directly. The environment fills it once,
// before the first test, and the JVM gets the same path at start, so it must not change between
// tests.
std::string gRoot;

// Starts the JVM once for the whole program, since a process cannot create a second one after the
// first. That is why the tests here share one folder and refill it, where other widget tests use a
// scratch folder of their own.
class DesktopJvm : public ::testing::Environment {
public:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X characters, so this has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/item-bar-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        gRoot = std::string(pattern) + "/";
        JvmLauncher::Config config;
        config.classPath = {GAME_SERVICES_JAR};
        // The two GAME_ macros are string literals joined to their neighbours at compile time. The
        // JVM reads these properties from its start options, so gRoot must be complete by now.
        config.options = {"-Xcheck:jni", "-Dgame.library.path=" GAME_LIBRARY_FILE, "-Dgame.resource.root=" + gRoot,
                          "-Dgame.storage.path=" + gRoot + "Pictures", "-Dgame.analytics.log=" + gRoot + "analytics.log"};
        JNIEnv* env = nullptr;
        ASSERT_NE(JvmLauncher::start(config, &env), nullptr);
        RenderThread::markCurrent();
        ASSERT_TRUE(JvmLauncher::callStaticVoid(env, "com/common/desktop/DesktopServices", "start"));
    }
    void TearDown() override {
        // The error_code overload reports a failure instead of throwing, so a file that cannot be
        // deleted does not end the program during teardown.
        std::error_code ignored;
        std::filesystem::remove_all(gRoot, ignored);
    }
};

// Registered during static initialisation, so it is in place before the tests run. The variable
// exists just to make that call happen, and GoogleTest owns and deletes the environment.
[[maybe_unused]] ::testing::Environment* const kJvm = ::testing::AddGlobalTestEnvironment(new DesktopJvm);

constexpr int kBadgeTag = unlockdecor::kBarBadgeTag;

// The bag scene's strip, standing so that its list covers x 0..640 and y 100..210: cells 110 wide, 10 apart.
class ItemBarHTest : public widgettest::WidgetTest {
protected:
    std::string resourceRoot() override { return gRoot; }

    void SetUp() override {
        std::error_code ignored;
        // Icons are counted from the files found in the category folder, so pictures left by an
        // earlier test would lengthen the list. Clearing comes first because the set-up below
        // writes into the same root. The settings file and the reward table need no clearing here,
        // as the base SetUp replaces them.
        std::filesystem::remove_all(gRoot + "content", ignored);
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        decorPictures();
        // The two categories differ in size (8 and 4), so a change of category shows in the length
        // of the list.
        icons("pattern", 8);
        icons("diaolian", 4);
        GameData::getInstance()->setBagToolName("pattern");
    }
    void icons(const std::string& category, int count) {
        for (int i = 1; i <= count; ++i) picture("content/bag2/" + category + "/icon/" + std::to_string(i) + ".png", 100, 100);
    }

    ItemBarH* makeStrip() {
        ItemBarH* strip = ItemBarH::create();
        strip->setIsVerticalBar(false);
        strip->setFuncName("bag2");
        strip->setIsRunAnimation(true);
        strip->setContentSize(Size(640, 281));
        strip->setIconSize(Size(110, 110));
        strip->itemCallback = [this](int item, bool locked) { reports_.emplace_back(item, locked); };
        strip->displayUI();
        strip->setPosition(320, 100);
        scene()->addChild(strip);
        return strip;
    }
    // A strip whose entry glide is over.
    ItemBarH* settledStrip() {
        // The glide takes 0.7 s and the list refuses touches until it ends. Tests that tap or drag
        // icons start from here, with the list at x 0.
        ItemBarH* strip = makeStrip();
        runFor(0.8f);
        return strip;
    }
    // Icon numbers start at 1, and the cell and the button inside it carry the same number as
    // their tag. The result is null past the last icon, which is what ends the loop in marked().
    static engine::ui::Button* icon(const ItemBarH* strip, int i) {
        engine::ui::Widget* cell = strip->getItemWidget(i);
        return cell ? dynamic_cast<engine::ui::Button*>(cell->getChildByTag(i)) : nullptr;
    }
    // Locked icons alone have a badge, so finding the child is enough for them. The border is a
    // child of the unselected icons too, just hidden, so it counts only while visible.
    static std::vector<int> marked(const ItemBarH* strip, int tag, bool visibleOnly) {
        std::vector<int> icons;
        for (int i = 1; engine::ui::Button* b = icon(strip, i); ++i) {
            engine::Node* child = b->getChildByTag(tag);
            if (child && (!visibleOnly || child->isVisible())) icons.push_back(i);
        }
        return icons;
    }
    static std::vector<int> badged(const ItemBarH* strip) { return marked(strip, kBadgeTag, false); }
    static std::vector<int> bordered(const ItemBarH* strip) { return marked(strip, ItemBarH::kBorderTag, true); }
    static float listX(const ItemBarH* strip) { return strip->getListView()->getInnerContainerPosition().x; }
    static bool listTakesTouches(const ItemBarH* strip) { return strip->getListView()->isTouchEnabled(); }

    std::vector<std::pair<int, bool>> reports_;
};

// The list's x when scrolled fully right: eight cells and seven gaps make 880 + 70 = 950 points,
// and 640 - 950 = -310.
constexpr float kRightEnd = 640.0f - (8 * 110.0f + 7 * 10.0f);

TEST_F(ItemBarHTest, ListsOneIconPerPictureOfTheCategoryWithItsLocks) {
    ItemBarH* strip = makeStrip();
    ASSERT_EQ(strip->getListView()->getItems().size(), 8u);
    EXPECT_EQ(badged(strip), (std::vector<int>{2, 3}));
    for (int i = 1; i <= 8; ++i) {
        engine::ui::Button* b = icon(strip, i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->getParent()->getTag(), i);
        EXPECT_EQ(b->getLocalZOrder(), 3);
        EXPECT_EQ(b->getPosition(), Vec2(55, 55));
        engine::Node* border = b->getChildByTag(ItemBarH::kBorderTag);
        ASSERT_NE(border, nullptr);
        EXPECT_FALSE(border->isVisible());
        // The border is placed in the icon's own 100 x 100 picture, so its centre is (50, 50),
        // while the icon itself sits at (55, 55) in the middle of its 110-point cell.
        EXPECT_EQ(border->getPosition(), Vec2(50, 50));
    }
    engine::Node* badge = icon(strip, 2)->getChildByTag(kBadgeTag);
    EXPECT_EQ(badge->getPosition(), Vec2(70, 20));
    EXPECT_EQ(badge->getLocalZOrder(), 100);
    EXPECT_EQ(strip->getItemWidget(0), nullptr);
    EXPECT_EQ(strip->getItemWidget(9), nullptr);

    // The same numbers in another category are locked by that category's rewards.
    GameData::getInstance()->setBagToolName("diaolian");
    strip->changeItem(2);
    EXPECT_EQ(strip->getListView()->getItems().size(), 4u);
    EXPECT_EQ(badged(strip), std::vector<int>{3});
    EXPECT_EQ(strip->getItemSet(), 2);

    // No pictures are written for this category. The empty list still has to go through the glide
    // and get its touches back at the end.
    GameData::getInstance()->setBagToolName("deco");
    strip->changeItem(3);
    EXPECT_TRUE(strip->getListView()->getItems().empty()) << "a category without pictures lists nothing";
    runFor(0.8f);
    EXPECT_TRUE(listTakesTouches(strip));
}

TEST_F(ItemBarHTest, ATapMovesTheBorderAndReportsTheIconAndItsLock) {
    ItemBarH* strip = settledStrip();
    tap(centreOf(icon(strip, 1)));
    EXPECT_EQ(bordered(strip), std::vector<int>{1});
    tap(centreOf(icon(strip, 2)));
    EXPECT_EQ(bordered(strip), std::vector<int>{2}) << "the border goes to a locked icon too";
    const std::vector<std::pair<int, bool>> expected = {{1, false}, {2, true}};
    EXPECT_EQ(reports_, expected);
    EXPECT_EQ(strip->getSelectedItem(), 2);
}

TEST_F(ItemBarHTest, DraggingAcrossTheIconsScrollsWithoutATap) {
    ItemBarH* strip = settledStrip();
    // Icon 3 spans x 240 to 350, so the finger goes from about 295 to 95 and stays on the list.
    // The check asks for more than 100 of the 200 points, since the exact distance scrolled is not
    // the point here.
    const Vec2 from = centreOf(icon(strip, 3));
    drag(from, from - Vec2(200, 0), 10);
    step(10);
    EXPECT_LT(listX(strip), -100.0f);
    EXPECT_TRUE(reports_.empty());
    EXPECT_TRUE(bordered(strip).empty());
}

TEST_F(ItemBarHTest, TheListGlidesInWithoutTouchesForSevenTenthsOfASecond) {
    ItemBarH* strip = makeStrip();
    step();
    // One frame of the glide has already run, hence the tolerance around -310.
    EXPECT_NEAR(listX(strip), kRightEnd, 20.0f) << "from the right end";
    EXPECT_FALSE(listTakesTouches(strip));
    // A finger on the list during the glide does not hold it.
    const Vec2 at(320, 155);
    began(1, at);
    // If the list followed this finger it would shift by 150 points, far more than the 30 allowed
    // around the half-way mark of -155.
    moved(1, at - Vec2(150, 0));
    step(20);
    EXPECT_NEAR(listX(strip), kRightEnd * 0.5f, 30.0f) << "at constant speed, half way at half the time";
    EXPECT_FALSE(listTakesTouches(strip));
    ended(1, at - Vec2(150, 0));
    runFor(0.4f);
    EXPECT_NEAR(listX(strip), 0.0f, 1e-3);
    EXPECT_TRUE(listTakesTouches(strip));
}

TEST_F(ItemBarHTest, AReloadDuringTheGlideStartsItAgain) {
    ItemBarH* strip = makeStrip();
    runFor(0.4f);
    GameData::getInstance()->setBagToolName("diaolian");
    strip->changeItem(2);
    step();
    EXPECT_FALSE(listTakesTouches(strip));
    // The first glide would have ended 0.3 s after the reload. At 0.6 s touches are still off, and
    // at 0.75 s they are back, so the reload dropped the old timer and began a full 0.7 s.
    runFor(0.6f);
    EXPECT_FALSE(listTakesTouches(strip)) << "0.7 s from the reload, not from the first glide";
    runFor(0.15f);
    EXPECT_TRUE(listTakesTouches(strip));
}

TEST_F(ItemBarHTest, StoppingTheGlideWithoutAReloadGivesTheTouchesBack) {
    ItemBarH* strip = makeStrip();
    runFor(0.3f);
    ASSERT_FALSE(listTakesTouches(strip));
    // Set 0 stops the glide but loads nothing, so the touches must be given back at this point and
    // not by the end of a glide that no longer runs.
    strip->changeItem(0);
    EXPECT_TRUE(listTakesTouches(strip));
    EXPECT_EQ(strip->getListView()->getItems().size(), 8u) << "nothing is reloaded";
}

TEST_F(ItemBarHTest, TheUnlockRefreshWorksOnTheTappedIcon) {
    ItemBarH* strip = settledStrip();
    RewardManager* rewards = RewardManager::getInstance();
    // The refresh returns before it records anything, because there is no tapped icon to work on
    // yet.
    strip->refershItemIcon("pattern", 2);
    EXPECT_FALSE(rewards->isRewarded("pattern", 2)) << "before any tap the refresh does nothing";

    tap(centreOf(icon(strip, 2)));
    // The unlock is recorded before the refresh, so the refresh finds the icon free, takes the
    // badge off and adds the sparkle. With icon 3 below nothing is recorded beforehand, and the
    // badge stays.
    rewards->rewardById("pattern2");
    strip->refershItemIcon("pattern", 2);
    engine::ui::Button* second = icon(strip, 2);
    EXPECT_EQ(second->getChildByTag(kBadgeTag), nullptr);
    int sparkles = 0;
    for (engine::Node* child : second->getChildren()) {
        if (auto* sparkle = dynamic_cast<engine::ParticleSystem*>(child)) {
            ++sparkles;
            // The particle file written by decorPictures says -1, so 1.5 is the strip's own
            // setting.
            EXPECT_FLOAT_EQ(sparkle->getDuration(), 1.5f);
            EXPECT_EQ(sparkle->getPosition(), Vec2(50, 50));
            EXPECT_EQ(sparkle->getLocalZOrder(), 50);
        }
    }
    EXPECT_EQ(sparkles, 1);

    // The refresh itself records the unlock "<name><index>"; the badge goes only when it was free before.
    tap(centreOf(icon(strip, 3)));
    strip->refershItemIcon("pattern", 3);
    EXPECT_TRUE(rewards->isRewarded("pattern", 3));
    EXPECT_NE(icon(strip, 3)->getChildByTag(kBadgeTag), nullptr);
}

} // namespace
