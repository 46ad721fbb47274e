/*
 * Checks how scene changes behave when asked for through the controller, through a scene's own
 * back dialog and through the named entry actions. Each test starts a real scene, asks for a
 * change, then steps the loop until the loading scene runs and after it the target. The rate-us
 * counter in GameData is shared state, so the tests that read it first set it to a known value.
 * The operations are driven from one table, which gives the expected counter step, ad flag and
 * target scene for each.
 */
#include <gtest/gtest.h>

#include "engine/app/TourActions.h"

#include "component/helper/GameData.h"
#include "framework/LoadingLayerBase.h"
#include "game/scene/GameSceneTest.h"
#include "scene/BagScene.h"
#include "scene/CardScene.h"
#include "dressup/DressUpScene.h"
#include "scene/HomeScene.h"
#include "scene/LoadingScene.h"
#include "scene/MapScene.h"
#include "dressup/PhotoScene.h"
#include "scene/SceneController.h"
#include "scene/SceneEnterController.h"
#include "scene/SceneEntryActions.h"
#include "tailor/TailorScene.h"

namespace {

using Operation = void (SceneEnterController::*)();
using Arrived = bool (*)(engine::Scene*);

// One row of the table: the member function to call, how much it adds to the rate-us counter, the
// value isShowAd must have on the loading layer, and a check that tells whether a scene is the
// target.
struct OperationCase {
    const char* name;
    Operation operation;
    int rateUsStep;
    bool interstitial;
    Arrived arrived;
};

// Lets a failure message print the operation's name, where the test library would otherwise print
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const OperationCase& c) {
    return out << c.name;
}

using gametest::GameSceneTest;

// Going home or to the map adds 0 to the counter, with or without an ad; entering one of the five
// activity scenes adds 1 in both forms. A new operation needs its row here to be covered.
const OperationCase kOperations[] = {
    {"enterHomeSceneWithCrossPromo", &SceneEnterController::enterHomeSceneWithCrossPromo, 0, true,
     &gametest::holds<HomeScene>},
    {"enterHomeScene", &SceneEnterController::enterHomeScene, 0, false, &gametest::holds<HomeScene>},
    {"enterMapScene", &SceneEnterController::enterMapScene, 0, false, &gametest::holds<MapScene>},
    {"enterMapSceneWithAds", &SceneEnterController::enterMapSceneWithAds, 0, true,
     &gametest::holds<MapScene>},
    {"enterTailorSceneWithCross", &SceneEnterController::enterTailorSceneWithCross, 1, true,
     &gametest::holds<TailorScene>},
    {"enterBagSceneWithCross", &SceneEnterController::enterBagSceneWithCross, 1, true,
     &gametest::holds<BagScene>},
    {"enterDressSceneWithCross", &SceneEnterController::enterDressSceneWithCross, 1, true,
     &gametest::holds<DressUpScene>},
    {"enterCardSceneWithCross", &SceneEnterController::enterCardSceneWithCross, 1, true,
     &gametest::holds<CardScene>},
    {"enterPhotoSceneWithCross", &SceneEnterController::enterPhotoSceneWithCross, 1, true,
     &gametest::holds<PhotoScene>},
    {"enterTailorScene", &SceneEnterController::enterTailorScene, 1, false, &gametest::holds<TailorScene>},
    {"enterBagScene", &SceneEnterController::enterBagScene, 1, false, &gametest::holds<BagScene>},
    {"enterDressScene", &SceneEnterController::enterDressScene, 1, false, &gametest::holds<DressUpScene>},
    {"enterCardScene", &SceneEnterController::enterCardScene, 1, false, &gametest::holds<CardScene>},
    {"enterPhotoScene", &SceneEnterController::enterPhotoScene, 1, false, &gametest::holds<PhotoScene>},
};

class SceneEnterOperationTest : public GameSceneTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(SceneEnterOperationTest, CountsAsTheTableSaysAndArrivesThroughTheLoadingScene) {
    const OperationCase& c = GetParam();
    start(MapScene::scene());
    GameData* data = GameData::getInstance();
    // Starting from 7 tells a step of 0 apart from a reset to zero: a counted entry must read 8,
    // an uncounted one 7.
    data->setRateUsTime(7);

    (SingleTon<SceneEnterController>::getInstance()->*c.operation)();
    EXPECT_EQ(data->getRateUsTime(), 7 + c.rateUsStep) << "counted before the change starts";
    // The loading layer must already exist right after the call, before any frame is run, because
    // its ad flag is read on the next line.
    ASSERT_NE(LoadingLayerBase::getAdInstance(), nullptr);
    EXPECT_EQ(LoadingLayerBase::getAdInstance()->isShowAd(), c.interstitial);

    // Two waits in this order prove the path: a change straight to the target would never make the
    // loading scene the running one and would fail here.
    ASSERT_TRUE(runUntil([this] { return runningIs<LoadingScene>(); }, 1.5f));
    ASSERT_TRUE(runUntil([&] { return c.arrived(running()); }, 8.0f));
    // Read again on arrival, so that a second count made during the change would show: for a
    // counted entry, 9 in place of 8.
    EXPECT_EQ(data->getRateUsTime(), 7 + c.rateUsStep);
}

INSTANTIATE_TEST_SUITE_P(Table, SceneEnterOperationTest, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<OperationCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

class SceneEnterControllerTest : public GameSceneTest {};

TEST_F(SceneEnterControllerTest, TheGuideSceneChangesNothing) {
    start(MapScene::scene());
    // The scene is compared by pointer later, so even a change to another map scene would be
    // noticed.
    engine::Scene* map = running();
    GameData::getInstance()->setRateUsTime(3);
    SingleTon<SceneEnterController>::getInstance()->enterGuideScene();
    // Three seconds is twice the time the other tests allow for the loading scene to appear.
    runFor(3.0f);
    EXPECT_EQ(running(), map);
    EXPECT_EQ(GameData::getInstance()->getRateUsTime(), 3);
}

TEST_F(SceneEnterControllerTest, AnActivitysWayBackToTheMapIsUncounted) {
    // The popup layout carries only the button that the test taps, and it is written before the
    // scene starts so that the back key's dialog can load it.
    assets_.write("ui/popup.csb", R"({ "format": "layout", "version": 1,
      "root": { "type": "Node", "name": "root", "size": [640, 960], "children": [
        { "type": "Button", "name": "btn_yes", "size": [120, 80], "position": [200, 400] } ] } })");
    // The bag scene is started directly, not through the controller, so the counter still holds 1
    // when back is pressed and a counted return would make it 2.
    GameData::getInstance()->setRateUsTime(1);
    start(BagScene::scene());
    pressBack();
    tapNode(findVisible("btn_yes"));
    ASSERT_TRUE(runUntil([this] { return runningIs<LoadingScene>(); }, 1.5f));
    ASSERT_TRUE(runUntil([this] { return runningIs<MapScene>(); }, 8.0f));
    EXPECT_EQ(GameData::getInstance()->getRateUsTime(), 1) << "going back to the map is not counted";
}

TEST_F(SceneEnterControllerTest, EachEntryShortcutChangesThroughTheLoadingSceneAndWaitsForARunningChange) {
    SceneEntryActions::offer();
    const struct {
        const char* action;
        Arrived arrived;
    } entries[] = {
        {"enter-tailor", &gametest::holds<TailorScene>}, {"enter-bag", &gametest::holds<BagScene>},
        {"enter-dress", &gametest::holds<DressUpScene>}, {"enter-card", &gametest::holds<CardScene>},
        {"enter-photo", &gametest::holds<PhotoScene>},   {"enter-map", &gametest::holds<MapScene>},
    };
    // Home is not among the entries, so the first one is a real change, and each later entry
    // starts from the scene that the one before it reached.
    start(HomeScene::scene());
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.action);
        std::string problem;
        ASSERT_TRUE(engine::TourActions::run(entry.action, &problem)) << problem;
        // The refused request leaves the pending change alone: the waits below still expect the
        // entry's own scene, not the map.
        EXPECT_FALSE(engine::TourActions::run("enter-map", &problem)) << "a second change while one is pending";
        EXPECT_EQ(problem, "a scene change is under way");
        ASSERT_TRUE(runUntil([this] { return runningIs<LoadingScene>(); }, 1.5f));
        EXPECT_FALSE(engine::TourActions::run("enter-map", &problem)) << "nor from the loading scene";
        ASSERT_TRUE(runUntil([&] { return entry.arrived(running()); }, 8.0f));
        // A change that had been queued rather than refused would have time to bring up the
        // loading scene here, since 1.5 s is the limit used for that above.
        runFor(1.5f);
        EXPECT_TRUE(entry.arrived(running())) << "no second change followed";
    }
}

} // namespace
