/*
 * Exercises the strip of shape buttons: how it is built, what a tap reports, how a badge is taken
 * off and how the strip glides in. makeStrip configures the strip, lets displayUI build the cells
 * and runs one frame; the tests then find buttons by shape number and read their children or the
 * list's position. Locks come from the shared RewardManager, where the strip's function name
 * followed by the shape number is the reward id, and taps end up in reports_ through the strip's
 * callback.
 */
#include "widgets/IconBarLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"
#include "game/widgets/WidgetTestSupport.h"
#include "widgets/UnlockDecor.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr int kBadgeTag = unlockdecor::kBarBadgeTag;

class IconBarLayerTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        if (IsSkipped()) return;
        decorPictures();
        // The pictures need a known size, since the badge and sparkle positions are checked
        // against a 200 x 200 button.
        for (int i = 1; i <= IconBarLayer::kShapeCount; ++i) picture("bag_icon/" + std::to_string(i) + ".png", 200, 200);
    }

    // The bag scene's strip: 640 x 260, cells of 260 x 260.
    IconBarLayer* makeStrip() {
        IconBarLayer* strip = IconBarLayer::create();
        strip->setFuncName("bag_icon");
        strip->setIsRunAnimation(true);
        strip->setContentSize(Size(640, 260));
        strip->setIconSize(Size(260, 260));
        strip->iconCallback = [this](int tag, bool locked) { reports_.emplace_back(tag, locked); };
        // displayUI comes after the settings it builds from: the name, the strip's size and the
        // cell size.
        strip->displayUI();
        scene()->addChild(strip);
        step();
        return strip;
    }
    static std::vector<int> badged(const IconBarLayer* strip) {
        std::vector<int> shapes;
        for (int i = 1; i <= IconBarLayer::kShapeCount; ++i) {
            // getShapeButton counts from 1, and a badge counts by its presence.
            if (strip->getShapeButton(i)->getChildByTag(kBadgeTag)) shapes.push_back(i);
        }
        return shapes;
    }
    static int sparkles(const engine::Node* button) {
        int count = 0;
        // The badge and the sparkles are all children of the button, so the type tells them apart.
        for (engine::Node* child : button->getChildren()) count += dynamic_cast<engine::ParticleSystem*>(child) ? 1 : 0;
        return count;
    }
    float listX(const IconBarLayer* strip) const {
        // Zero shows the left end; scrolling towards the later shapes makes it negative.
        return strip->getListView()->getInnerContainerPosition().x;
    }

    std::vector<std::pair<int, bool>> reports_;
};

TEST_F(IconBarLayerTest, BuildsSixShapesOnShadowsWithBadgesOnTheLockedOnes) {
    struct Case {
        const char* unlocked;
        std::vector<int> badged;
    };
    // The order of the cases matters, because an unlock stays in the RewardManager for the cases
    // after it.
    for (const Case& c : {Case{"", {5, 6}}, Case{"bag_icon5", {6}}}) {
        SCOPED_TRACE(c.unlocked);
        if (*c.unlocked) RewardManager::getInstance()->rewardById(c.unlocked);
        IconBarLayer* strip = makeStrip();
        EXPECT_EQ(badged(strip), c.badged);
        for (int i = 1; i <= IconBarLayer::kShapeCount; ++i) {
            engine::ui::Widget* button = strip->getShapeButton(i);
            ASSERT_NE(button, nullptr);
            engine::Node* cell = button->getParent();
            EXPECT_EQ(cell->getTag(), 300 + i);
            EXPECT_EQ(button->getTag(), 300 + i);
            EXPECT_EQ(button->getName(), "bag_icon");
            EXPECT_EQ(button->getLocalZOrder(), 10);
            // A cell is 260 x 260, so its centre is at 130.
            EXPECT_EQ(button->getPosition(), Vec2(130, i == 3 ? 120 : 130)) << "shape 3 stands 10 points lower";
            EXPECT_EQ(cell->getChildrenCount(), 2u) << "the button and its shadow";
        }
        engine::Node* badge = strip->getShapeButton(6)->getChildByTag(kBadgeTag);
        // On the 200 x 200 button this is 0.7 of the width and 0.2 of the height.
        EXPECT_EQ(badge->getPosition(), Vec2(140, 40));
        EXPECT_EQ(badge->getLocalZOrder(), 100);
        strip->removeFromParent();
    }
}

TEST_F(IconBarLayerTest, ATapReportsTheShapeAndWhetherItIsLockedAndSetsTheCategory) {
    IconBarLayer* strip = makeStrip();
    tap(centreOf(strip->getShapeButton(1)));
    EXPECT_EQ(GameData::getInstance()->getBagToolName(), "bag_icon");
    // The name is overwritten so that the check after the second tap proves a new write.
    GameData::getInstance()->setBagToolName("pattern");
    // Six cells of 260 take 1560 points and the strip shows 640, so shape 5 has to be scrolled
    // into view, and its centre is read after the step that follows.
    strip->getListView()->jumpToRight();
    step();
    tap(centreOf(strip->getShapeButton(5)));
    EXPECT_EQ(GameData::getInstance()->getBagToolName(), "bag_icon") << "a locked shape writes it too";
    const std::vector<std::pair<int, bool>> expected = {{301, false}, {305, true}};
    EXPECT_EQ(reports_, expected);
}

TEST_F(IconBarLayerTest, DraggingAShapeScrollsTheListWithoutATap) {
    IconBarLayer* strip = makeStrip();
    const Vec2 from = centreOf(strip->getShapeButton(2));
    drag(from, from - Vec2(200, 0), 10);
    step(10);
    // The bound is loose on purpose: it asks for a clear scroll to the left and does not fix how
    // much of the 200 points the list follows.
    EXPECT_LT(listX(strip), -100.0f);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(IconBarLayerTest, RefreshTakesTheBadgeOffWithASparkleOnce) {
    IconBarLayer* strip = makeStrip();
    RewardManager::getInstance()->rewardById("bag_icon5");
    engine::ui::Widget* button = strip->getShapeButton(5);
    // The unlock alone does not touch the strip here; the refresh compares the badge with the
    // reward and swaps it for the sparkle.
    strip->refreshByIndex(5);
    EXPECT_EQ(button->getChildByTag(kBadgeTag), nullptr);
    ASSERT_EQ(sparkles(button), 1);
    for (engine::Node* child : button->getChildren()) {
        auto* sparkle = dynamic_cast<engine::ParticleSystem*>(child);
        if (!sparkle) continue;
        EXPECT_FLOAT_EQ(sparkle->getDuration(), 1.5f);
        // The middle of the 200 x 200 button.
        EXPECT_EQ(sparkle->getPosition(), Vec2(100, 100));
        EXPECT_EQ(sparkle->getLocalZOrder(), 50);
    }
    strip->refreshByIndex(5);
    EXPECT_EQ(sparkles(button), 1) << "no badge, no sparkle";
    // Shape numbers run from 1 to 6, so 0, 7 and -3 must be ignored. Shape 1 exists but has no
    // badge to take off.
    for (int index : {0, 1, 7, -3}) strip->refreshByIndex(index);
    EXPECT_EQ(sparkles(strip->getShapeButton(1)), 0);
    EXPECT_EQ(badged(strip), std::vector<int>{6});
    // Three seconds outlast the 1.5 s of emission and leave time for the last particles to fade.
    runFor(3.0f);
    EXPECT_EQ(sparkles(button), 0) << "the sparkle goes once it has played";
}

TEST_F(IconBarLayerTest, EnteringGlidesFromTheRightEndBackToTheLeft) {
    IconBarLayer* strip = makeStrip();
    strip->viewEnter();
    // With six cells of 260 and no gaps this is 640 - 1560 = -920. The position is checked before
    // any frame runs, so viewEnter itself has to make the jump.
    const float rightEnd = 640.0f - strip->getListView()->getInnerContainerSize().width;
    EXPECT_FLOAT_EQ(listX(strip), rightEnd);
    runFor(1.5f);
    EXPECT_GT(listX(strip), rightEnd / 2) << "the glide slows down: more than half the way at half the time";
    EXPECT_LT(listX(strip), 0.0f);
    // Together with the first 1.5 s this is 3.1 s, just past the end of the glide.
    runFor(1.6f);
    EXPECT_NEAR(listX(strip), 0.0f, 1e-3);
}

} // namespace
