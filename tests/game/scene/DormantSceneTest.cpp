/*
 * Exercises the splash scene and the watcher that looks for listed node classes in the running
 * scene. The sheet cell tests are plain arithmetic and need no fixture, while the others run real
 * scenes frame by frame on CoverFixture. The watcher is a singleton that scans as frames pass, so
 * those tests change the node tree, run a few frames and then read isFound().
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "component/BannerVisibiltyService.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "game/scene/CoverFixture.h"
#include "scene/DefaultScene.h"
#include "scene/HomeScene.h"

namespace {

TEST(DefaultSceneCells, FifteenFramesInTwoRowsOfEightAreTheFirstRowAndSevenOfTheSecond) {
    const std::vector<engine::Rect> cells = DefaultScene::sheetCells(engine::Size(100, 60), 2, 8, 15);
    ASSERT_EQ(cells.size(), 15u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const float column = static_cast<float>(i % 8);
        const float row = static_cast<float>(i / 8);
        // A sheet of 100 x 60 in 2 rows of 8 has cells of 12.5 x 30. Cell 9 is column 1 of row 1
        // and so starts at (12.5, 30); cell 14 is the last, leaving the sixteenth place unused.
        EXPECT_EQ(cells[i], engine::Rect(12.5f * column, 30.0f * row, 12.5f, 30.0f)) << "cell " << i;
    }
}

TEST(DefaultSceneCells, NeverMoreThanTheSheetHoldsAndNoneForEmptyCounts) {
    struct Case {
        int rows, columns, frames;
        std::size_t cells;
    };
    for (const Case& c :
         {Case{2, 2, 9, 4}, Case{3, 6, 18, 18}, Case{0, 2, 4, 0}, Case{2, 0, 4, 0}, Case{2, 2, 0, 0}}) {
        EXPECT_EQ(DefaultScene::sheetCells(engine::Size(100, 60), c.rows, c.columns, c.frames).size(),
                  c.cells)
            << c.rows << " x " << c.columns << ", " << c.frames;
    }
}

using DormantTest = covertest::CoverFixture;

TEST_F(DormantTest, TheSplashLeadsToTheCoverAfterThreeSeconds) {
    writePicture("content/default/studio_loading.jpg", 64, 96);
    start(DefaultScene::scene());
    // The checks at 2.9 and about 3.1 seconds enclose the three-second mark without depending on
    // the exact frame of the change.
    runFor(2.9f);
    EXPECT_TRUE(runningIs<DefaultScene>());
    EXPECT_FALSE(engine::Director::getInstance()->isInTransition());
    runFor(0.2f);
    EXPECT_TRUE(engine::Director::getInstance()->isInTransition()) << "the change through the loading scene";
}

// A listed class: a sprite type of the test's own.
class Banner : public engine::Sprite {
public:
    static Banner* create() {
        auto* banner = new Banner();
        banner->init();
        banner->autorelease();
        return banner;
    }
};

class BannerWatchTest : public covertest::CoverFixture {
protected:
    void TearDown() override {
        // Drops the watcher together with its class list and found state, so the next test starts
        // with a new one, and does so before the base class takes the scene down.
        BannerVisibiltyService::purge();
        CoverFixture::TearDown();
    }
    BannerVisibiltyService* watch() { return BannerVisibiltyService::getInstance(); }
};

// Walks one scene through the scan's rules: a listed node below a plain node or a layout is not
// seen, while one below a sprite is.
TEST_F(BannerWatchTest, FindsListedClassesOutsidePlainNodesButtonsAndLayouts) {
    engine::Scene* scene = engine::Scene::create();
    engine::Node* plain = engine::Node::create();
    plain->addChild(Banner::create());
    scene->addChild(plain);
    engine::ui::Layout* layout = engine::ui::Layout::create();
    layout->addChild(Banner::create());
    scene->addChild(layout);
    start(scene);

    engine::LogCapture log;
    watch()->registerNodeClassWithOutBanner({});
    EXPECT_TRUE(watch()->getNodesWithOutBanner().empty());
    watch()->registerNodeClassWithOutBanner({typeid(Banner).name(), typeid(Banner).name()});
    // The same name given twice is kept twice, which is why start() logs two lines.
    EXPECT_EQ(watch()->getNodesWithOutBanner().size(), 2u);
    watch()->start();
    EXPECT_EQ(log.count("_print : nodeWithOutBanner:"), 2);
    runFor(0.1f);
    EXPECT_FALSE(watch()->isFound()) << "only below a plain node and a layout";

    engine::Sprite* holder = engine::Sprite::create();
    holder->addChild(Banner::create());
    scene->addChild(holder);
    runFor(0.1f);
    EXPECT_TRUE(watch()->isFound());

    holder->removeFromParent();
    runFor(0.1f);
    EXPECT_FALSE(watch()->isFound()) << "every scan starts afresh";

    watch()->stop();
    // Sits directly in the scene and would be a candidate for a running scan, so a false result
    // shows that stop() ended the scanning.
    scene->addChild(Banner::create());
    runFor(0.1f);
    EXPECT_FALSE(watch()->isFound()) << "stopped";
}

TEST_F(BannerWatchTest, PurgeWithoutAnInstanceDoesNothingAndAStartWithoutClassesFindsNothing) {
    BannerVisibiltyService::purge();
    start(engine::Scene::create());
    watch()->start();
    runFor(0.2f);
    EXPECT_FALSE(watch()->isFound());
    BannerVisibiltyService::purge();
    // The purge just before has removed the instance, so this one meets none and must do nothing.
    BannerVisibiltyService::purge();
}

} // namespace
