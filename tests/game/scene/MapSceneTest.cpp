/*
 * Enters the town map as a first or a later visit and checks its panning, its touch lock, the way
 * from a hot spot to an activity, the back key's question and the drag of the scroll view. The
 * tests read the map through the running scene: the container's x tells where the pan is, and a
 * child with the lock's tag tells whether input is blocked. Whole taps go through the base class,
 * while gestures that need separate steps use `input_`. The visit flag is static, so it is set
 * before the scene is made and put back after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "component/helper/GameData.h"
#include "component/helper/GameHelper.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchInput.h"
#include "engine/ui/ImageView.h"
#include "framework/LoadingLayerBase.h"
#include "framework/PopDialog.h"
#include "framework/UIButtonLayer.h"
#include "game/scene/MapTestSupport.h"
#include "scene/BagScene.h"
#include "scene/HomeScene.h"
#include "scene/LoadingScene.h"
#include "scene/MapScene.h"
#include "scene/ScrollViewEx.h"
#include "tailor/TailorScene.h"

namespace {

// A point on the screen (design points, 640 x 960) clear of every hot spot and corner button.
const engine::Vec2 kEmptyGround(400.0f, 30.0f);

class MapSceneTest : public gametest::MapTest {
protected:
    // Leaves the flag as after a visit, so that a later test that does not set it gets no
    // first-visit pan and lock.
    void TearDown() override {
        MapScene::setFirstIn(true);
        MapTest::TearDown();
    }

    void enterMap(bool firstVisit) {
        // The flag is true once the town has been entered, hence the negation. It has to be set
        // before the scene is made and started.
        MapScene::setFirstIn(!firstVisit);
        start(MapScene::scene());
        ASSERT_NE(map(), nullptr);
    }
    // The map is a direct child of the running scene. The result is null while another scene runs,
    // so the helpers below that use it without a check may only be called while the map is up.
    MapScene* map() const {
        if (running() == nullptr) return nullptr;
        for (engine::Node* child : running()->getChildren()) {
            if (auto* found = dynamic_cast<MapScene*>(child)) return found;
        }
        return nullptr;
    }
    float containerX() const { return map()->getScrollView()->getInnerContainerPosition().x; }
    // The container's x when the town's right edge meets the view's right edge. It is negative: a
    // 2000-point container in a 640-point view gives -1360, and the left end is 0.
    float rightEnd() const {
        ScrollViewEx* view = map()->getScrollView();
        return view->getContentSize().width - view->getInnerContainerSize().width;
    }
    bool locked() const { return running()->getChildByTag(GameHelper::kLockTag) != nullptr; }
    // The centre in world points at the moment of the call. It moves with a pan, so it is asked
    // for right before the touch. An unknown name fails the test but returns (0, 0) so that the
    // test can run on.
    engine::Vec2 centreOf(const std::string& hotSpot) const {
        engine::Node* node = map()->getMapNode()->getChildByName(hotSpot);
        EXPECT_NE(node, nullptr) << hotSpot;
        if (node == nullptr) return engine::Vec2();
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    }

    engine::TouchInput input_{engine::Director::getInstance()->getEventDispatcher()};
    // The touch calls take arrays of ids and points; this is the one finger used in the tests.
    const int finger_[1] = {1};
};

TEST_F(MapSceneTest, FirstVisitPansFromTheRightEndToTheLeftInEightSecondsWithInputLocked) {
    enterMap(true);
    frame();
    EXPECT_TRUE(locked());
    EXPECT_TRUE(MapScene::isFirstIn());
    EXPECT_LT(rightEnd(), -1000.0f) << "the town is much wider than the screen";
    // One frame into the pan the town has barely left the right end, so 10 points of tolerance are
    // enough.
    EXPECT_NEAR(containerX(), rightEnd(), 10.0f);

    runFor(4.0f);
    EXPECT_NEAR(containerX(), rightEnd() * 0.5f, 20.0f) << "constant speed";
    // A tap on a hot spot during the pan is swallowed by the lock.
    engine::LogCapture log;
    tap(centreOf("tailor"));
    EXPECT_FALSE(log.contains("touch ~~~"));

    // Together with the 4 s before, this passes the 8 s mark by about 0.1 s.
    runFor(4.1f);
    EXPECT_NEAR(containerX(), 0.0f, 10.0f);
    EXPECT_FALSE(locked()) << "unlocked when the pan is over";
    EXPECT_FALSE(map()->isScheduled(MapScene::kPanKey)) << "no periodic pan on the first visit";
    runFor(4.0f);
    EXPECT_FLOAT_EQ(containerX(), 0.0f) << "the unlock's own 4 s scroll settles at the left end";
    // Longer than the 14 s period of later visits, so a periodic pan would show as movement here.
    runFor(20.0f);
    EXPECT_FLOAT_EQ(containerX(), 0.0f);
    // A change of scene from a hot spot raises this count, so 0 also shows that the swallowed tap
    // led nowhere.
    EXPECT_EQ(GameData::getInstance()->getRateUsTime(), 0);
}

// The pans start at 0, 14 and 28 s and take 12 s each. The checks fall at 6 s (half way right),
// 12.1 s (arrived), 13.9 s (still resting), 26.1 s (back at the left) and 40.1 s. If the third pan
// went right again, the last check would find the town at the right end.
TEST_F(MapSceneTest, LaterVisitsPanRightThenLeftEveryFourteenSeconds) {
    enterMap(false);
    EXPECT_FLOAT_EQ(containerX(), 0.0f);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(map()->isScheduled(MapScene::kPanKey));

    runFor(6.0f);
    EXPECT_NEAR(containerX(), rightEnd() * 0.5f, 20.0f) << "12 s to the right end at constant speed";
    runFor(6.1f);
    EXPECT_FLOAT_EQ(containerX(), rightEnd());
    runFor(1.8f);
    EXPECT_FLOAT_EQ(containerX(), rightEnd()) << "rests until the next pan at 14 s";
    runFor(12.2f);
    EXPECT_FLOAT_EQ(containerX(), 0.0f);
    runFor(14.0f);
    EXPECT_FLOAT_EQ(containerX(), 0.0f) << "every later pan goes left";
}

// The first touch anywhere ends the periodic pan for the rest of the visit, wherever the map then is: in
// the first pan (going right) or in the second (going left).
TEST_F(MapSceneTest, TheFirstTouchOfALaterVisitStopsThePanning) {
    // 3 s is a quarter of the way through the first pan; 20 s is 6 s into the second, half way
    // back to the left.
    for (float touchAfter : {3.0f, 20.0f}) {
        SCOPED_TRACE(touchAfter);
        enterMap(false);
        runFor(touchAfter);
        tap(kEmptyGround);
        frame();
        const float stoppedAt = containerX();
        EXPECT_FALSE(map()->isScheduled(MapScene::kPanKey));
        // The stop must be at least 100 points from either end, so that standing still afterwards
        // cannot be mistaken for the rest at an end. The 30 s that follow cover two periods of 14
        // s.
        EXPECT_LT(stoppedAt, -100.0f);
        EXPECT_GT(stoppedAt, rightEnd() + 100.0f);
        runFor(30.0f);
        EXPECT_FLOAT_EQ(containerX(), stoppedAt);
        // Drops this round's scene so that the next one enters the map afresh.
        engine::Director::getInstance()->reset();
    }
}

TEST_F(MapSceneTest, ATapLocksTheMapAndOnlyTheFirstHotSpotLeads) {
    enterMap(false);
    // The count is kept in a singleton, so it is set to a known value before the change is watched
    // through it.
    GameData::getInstance()->setRateUsTime(0);
    engine::LogCapture log;
    tap(centreOf("tailor"));
    EXPECT_TRUE(locked());
    // The lock is already up when this tap arrives. The number in the log line tells the hot spots
    // apart: 0 for the tailor, 1 for the bag.
    tap(centreOf("bag"));
    EXPECT_EQ(log.count("touch ~~~ 0"), 1);
    EXPECT_EQ(log.count("touch ~~~ 1"), 0) << "the second tap is swallowed by the lock";
    EXPECT_EQ(countEffect("sound/map/tailor.wav"), 1);
    EXPECT_EQ(countEffect("sound/map/bag.wav"), 0);

    // With the frames of the second tap this is about 1.35 s after the first, still short of the
    // 1.5 s; the next 0.3 s goes past it.
    runFor(1.3f);
    EXPECT_EQ(GameData::getInstance()->getRateUsTime(), 0) << "the change waits 1.5 s";
    runFor(0.3f);
    EXPECT_EQ(GameData::getInstance()->getRateUsTime(), 1);
    ASSERT_NE(LoadingLayerBase::getAdInstance(), nullptr);
    EXPECT_TRUE(LoadingLayerBase::getAdInstance()->isShowAd());
    ASSERT_TRUE(runUntil([this] { return runningIs<TailorScene>(); }, 8.0f));
    // Time for a second change to show itself, had one been queued; the count must also stay at 1.
    runFor(3.0f);
    EXPECT_TRUE(runningIs<TailorScene>());
    EXPECT_EQ(GameData::getInstance()->getRateUsTime(), 1);
}

TEST_F(MapSceneTest, OnlyAReleaseInsideTheHotSpotEntersItsActivity) {
    struct Gesture {
        const char* what;
        engine::Vec2 pressOffset;
        engine::Vec2 releaseOffset;
        bool cancelled;
    };
    // Offsets are from the hot spot's centre in points; 300 upwards is taken as outside it. The
    // cancelled case stays on the centre, so only the way the touch ends can keep it from
    // counting.
    const Gesture gestures[] = {
        {"pressed inside, released outside", {0, 0}, {0, 300}, false},
        {"pressed inside, cancelled", {0, 0}, {0, 0}, true},
        {"pressed outside, released inside", {0, 300}, {0, 0}, false},
    };
    enterMap(false);
    GameData::getInstance()->setRateUsTime(0);
    // The first touch stops the periodic pan, so the hot spot stays put between press and release.
    // The centre is then the same for both.
    tap(kEmptyGround); // no panning under the fingers
    engine::LogCapture log;
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        const engine::Vec2 centre = centreOf("tailor");
        const engine::Vec2 press[] = {centre + g.pressOffset};
        const engine::Vec2 release[] = {centre + g.releaseOffset};
        input_.touchesBegan(1, finger_, press);
        frame();
        // The finger is moved before it is lifted, so the end of the touch comes at a place the
        // scene has already been told about.
        input_.touchesMoved(1, finger_, release);
        frame();
        if (g.cancelled) {
            input_.touchesCancelled(1, finger_, release);
        } else {
            input_.touchesEnded(1, finger_, release);
        }
        // Longer than the 1.5 s an accepted tap waits, so a wrongly accepted gesture would have
        // raised the count by now.
        runFor(2.0f);
        EXPECT_FALSE(locked());
        EXPECT_FALSE(log.contains("touch ~~~"));
        EXPECT_TRUE(runningIs<MapScene>());
        EXPECT_EQ(GameData::getInstance()->getRateUsTime(), 0);
    }
}

TEST_F(MapSceneTest, TheBackKeyAsksTitle2AndYesGoesToTheCoverWithoutAnAd) {
    enterMap(false);
    pressBack();
    PopDialog* dialog = PopDialog::getOpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), running());
    auto* question = dynamic_cast<engine::ui::ImageView*>(dialog->getRootNode()->findNodeByName("text"));
    ASSERT_NE(question, nullptr);
    // Textures are compared by pointer, so this relies on the cache giving the same object for the
    // same path.
    EXPECT_EQ(question->getRenderer()->getTexture(),
              engine::TextureCache::getInstance()->addImage("ui/studio_ui/popup/text2.png"));
    pressBack();
    EXPECT_EQ(PopDialog::getOpenDialog(), dialog) << "the second request is dropped";
    EXPECT_TRUE(runningIs<MapScene>());

    runFor(0.5f);
    tapNode(dialog->getRootNode()->findNodeByName("btn_yes"));
    ASSERT_NE(LoadingLayerBase::getAdInstance(), nullptr);
    // The hot spot's change asks for an ad; this way back to the cover must not.
    EXPECT_FALSE(LoadingLayerBase::getAdInstance()->isShowAd());
    ASSERT_TRUE(runUntil([this] { return runningIs<HomeScene>(); }, 8.0f));
}

TEST_F(MapSceneTest, TheCornerButtonsSitOnTopWithoutMapAndNextButtons) {
    enterMap(false);
    UIButtonLayer* buttons = map()->getButtonLayer();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->getParent(), map()->getUILayer());
    EXPECT_EQ(buttons->getTag(), 0);
    EXPECT_NE(findVisible("btn_home"), nullptr);
    EXPECT_NE(findVisible("btn_rate"), nullptr);
    // `findVisible` skips hidden nodes, so this holds whether the button is absent or only hidden.
    EXPECT_EQ(findVisible("btn_map"), nullptr);
    EXPECT_EQ(findVisible("btn_next"), nullptr);
    EXPECT_EQ(countEffect("sound/guide/map.wav"), 1);
}

// Dragging inside the range moves the town at half the finger's speed, beyond an end at an eighth.
TEST_F(MapSceneTest, TheScrollViewDampsTheDrag) {
    start(engine::Scene::create());
    ScrollViewEx* view = ScrollViewEx::create();
    ASSERT_NE(view, nullptr);
    view->setContentSize(engine::Size(640, 960));
    view->setInnerContainerSize(engine::Size(2000, 960));
    view->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    view->setBounceEnabled(true);
    view->setPosition(engine::Vec2(0, 0));
    view->setAnchorPoint(engine::Vec2(0, 0));
    running()->addChild(view);
    // The container can go from 0 to 640 - 2000 = -1360. Half way, near -680, the small drags
    // below stay far from both ends.
    view->jumpToPercentHorizontal(50.0f);
    frame();

    const float middle = view->getInnerContainerPosition().x;
    const engine::Vec2 points[] = {{300, 400}, {340, 400}, {380, 400}};
    input_.touchesBegan(1, finger_, &points[0]);
    frame();
    input_.touchesMoved(1, finger_, &points[1]);
    frame();
    // Past the widget kit's drag threshold the steps go to the view; each 40-point step moves it 20.
    const float afterFirst = view->getInnerContainerPosition().x;
    // Measured from after the first step, because part of that one may be used up by the drag
    // threshold. The step here is a clean 40 points.
    input_.touchesMoved(1, finger_, &points[2]);
    frame();
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x - afterFirst, 20.0f);
    EXPECT_GT(afterFirst, middle);
    input_.touchesEnded(1, finger_, &points[2]);
    // Lets any movement left from the drag die down before the view is placed again.
    runFor(2.0f);

    view->jumpToLeft();
    view->setInnerContainerPosition(engine::Vec2(5, 0)); // pulled beyond the left end
    // Steps of 80 points: beyond the end an eighth is 10, while the rate inside the range would
    // give 40, so the two cannot be confused.
    const engine::Vec2 pull[] = {{300, 400}, {380, 400}, {460, 400}};
    input_.touchesBegan(1, finger_, &pull[0]);
    frame();
    input_.touchesMoved(1, finger_, &pull[1]);
    frame();
    const float before = view->getInnerContainerPosition().x;
    input_.touchesMoved(1, finger_, &pull[2]);
    frame();
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x - before, 10.0f);
    // Lifts the finger so that no touch is left open when the test ends.
    input_.touchesEnded(1, finger_, &pull[2]);
}

} // namespace
