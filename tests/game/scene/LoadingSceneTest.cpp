#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TransitionFade.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "framework/LoadingLayer.h"
#include "game/scene/GameSceneTest.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/InterstitialAds.h"
#include "scene/LoadingScene.h"
#include "scene/MapScene.h"
#include "scene/SceneController.h"
#include "scene/SceneEnterController.h"

namespace {

constexpr long kEpoch = 1700000000;
constexpr float kFrame = 1.0f / 60;

// What the platform reports about the interstitial, as its bridge passes it on: the facade's slot (and
// through it the hook), then the facade itself.
enum class Report { Expanded, Collapsed, LoadFailed };

void report(Report what) {
    InterstitialAds* ads = InterstitialAds::getInstance();
    AdsManager* facade = AdsManager::getInstance();
    switch (what) {
        case Report::Expanded:
            ads->expandedCallback();
            facade->onInterstitialExpanded();
            break;
        case Report::Collapsed:
            ads->collapsedCallback();
            facade->onInterstitialCollapsed();
            break;
        case Report::LoadFailed:
            ads->loadFailedCallback("no fill");
            facade->onInterstitialFailed("no fill");
            break;
    }
}

struct TimedReport {
    float at; // seconds after the change started
    Report what;
};

struct TimingCase {
    const char* name;
    long startMicroseconds; // where in its clock second the change starts
    bool withAd;
    std::vector<TimedReport> reports;
    float movesOnAt; // the check at which the loading scene moves on, seconds after the start
};

std::ostream& operator<<(std::ostream& out, const TimingCase& c) {
    return out << c.name;
}

// One change from a plain scene to another through the loading scene; the factory notes when it is asked.
class LoadingSceneTimingTest : public gametest::GameSceneTest,
                               public ::testing::WithParamInterface<TimingCase> {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        if (IsSkipped()) return;
        start(engine::Scene::create());
        target_ = engine::Scene::create();
    }

    void change(bool withAd) {
        startedAt_ = elapsed();
        SingleTon<SceneEnterController>::getInstance()->transitionScene(
            [this]() -> engine::Scene* {
                movedAt_ = elapsed() - startedAt_;
                ++asked_;
                return engine::TransitionFade::create(1.0f, target_.get());
            },
            0, withAd);
    }
    float sinceStart() const { return elapsed() - startedAt_; }

    engine::RefPtr<engine::Scene> target_;
    float startedAt_ = 0.0f;
    float movedAt_ = -1.0f;
    int asked_ = 0;
};

TEST_P(LoadingSceneTimingTest, MovesOnAtTheExpectedCheck) {
    const TimingCase& c = GetParam();
    clock_.setWallTime(kEpoch, c.startMicroseconds);
    change(c.withAd);

    std::size_t next = 0;
    while (asked_ == 0 && sinceStart() < 30.0f) {
        while (next < c.reports.size() && sinceStart() >= c.reports[next].at) report(c.reports[next++].what);
        frame();
    }
    ASSERT_EQ(asked_, 1);
    EXPECT_GE(movedAt_, c.movesOnAt - 0.5f * kFrame);
    EXPECT_LE(movedAt_, c.movesOnAt + 1.5f * kFrame);
    EXPECT_EQ(next, c.reports.size()) << "moved on before every report was made";
    EXPECT_FALSE(SceneController::getInstance()->hasNextScene());

    ASSERT_TRUE(runUntil([this] { return running() == target_.get(); }, 1.5f));
    runFor(1.0f);
    EXPECT_EQ(asked_, 1) << "the factory is asked once per change";
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(
        SceneController::kCheckKey, SceneController::getInstance()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingSceneTimingTest,
    ::testing::Values(
        // Without an ad the minimum of 2 whole clock seconds decides: reached 1.1 s after a start 0.9 s past
        // a clock second, 1.99 s after one just past it.
        TimingCase{"NoAdStartedLateInItsSecond", 900000, false, {}, 1.25f},
        TimingCase{"NoAdStartedJustAfterASecond", 10000, false, {}, 2.0f},
        // An interstitial that comes and goes before the minimum does not hold the change.
        TimingCase{
            "ShortInterstitial", 600000, true, {{1.1f, Report::Expanded}, {1.3f, Report::Collapsed}}, 1.5f},
        // One on screen is waited for well past the maximum; its collapse releases the next check.
        TimingCase{"InterstitialShownFor20s",
                   600000,
                   true,
                   {{1.1f, Report::Expanded}, {21.1f, Report::Collapsed}},
                   21.25f},
        TimingCase{"LoadFailureAfter3s", 600000, true, {{3.05f, Report::LoadFailed}}, 3.25f},
        // Another's interstitial (the one shown on coming back from the background) comes and goes during the
        // fade; the loading scene's own is then refused and never reports, so nothing is waited for.
        TimingCase{"AnotherInterstitialDuringTheFade",
                   600000,
                   true,
                   {{0.1f, Report::Expanded}, {0.3f, Report::Collapsed}},
                   1.5f},
        // Asked for but never on screen: given up when 5 whole clock seconds have passed.
        TimingCase{"NoAdEverShown", 600000, true, {}, 4.5f}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

// Changes whose loading scene has nowhere to go.
class LoadingSceneDeadEndTest : public gametest::GameSceneTest {
protected:
    SceneController* controller() const { return SceneController::getInstance(); }
    engine::Director* director() const { return engine::Director::getInstance(); }
};

TEST_F(LoadingSceneDeadEndTest, WithoutAFactoryAndNothingBeneathItGoesToTheMap) {
    start(engine::Scene::create());
    engine::LogCapture log;
    controller()->setNextScene(nullptr);
    controller()->replaceLoaing(LoadingLayer::create());
    ASSERT_TRUE(runUntil([this] { return runningIs<MapScene>(); }, 5.0f));
    EXPECT_FALSE(director()->isEnded()) << "the only scene was popped";
    EXPECT_EQ(log.count("going to the town map"), 1);
}

TEST_F(LoadingSceneDeadEndTest, WithoutAFactoryItPopsBackToTheSceneBeneath) {
    engine::RefPtr<engine::Scene> beneath(engine::Scene::create());
    start(beneath.get());
    controller()->setNextScene(nullptr);
    controller()->pushLoaing(LoadingLayer::create());
    ASSERT_TRUE(runUntil([this] { return runningIs<LoadingScene>(); }, 1.0f));
    ASSERT_TRUE(runUntil([&] { return running() == beneath.get(); }, 5.0f));
    EXPECT_FALSE(director()->isEnded());
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(LoadingSceneDeadEndTest, ARunningSceneThatIsNoLoadingSceneIsPoppedOnlyWithASceneBeneath) {
    struct Road {
        bool pushed;
        const char* line;
    };
    for (const Road& road : {Road{true, "直接调用popScene弹出"}, Road{false, "going to the town map"}}) {
        SCOPED_TRACE(road.pushed ? "pushed over a scene" : "the only scene");
        engine::RefPtr<engine::Scene> beneath(engine::Scene::create());
        start(beneath.get());
        engine::LogCapture log;
        if (road.pushed) {
            controller()->pushScene(engine::Scene::create());
        } else {
            controller()->replaceScene(engine::Scene::create());
        }
        controller()->loadingComplete();
        controller()->setAdClose(true);
        frame();
        ASSERT_TRUE(runUntil([this] { return controller()->isDone(); }, 3.0f));
        runFor(1.5f);
        EXPECT_FALSE(director()->isEnded());
        EXPECT_EQ(log.count(road.line), 1);
        if (road.pushed) {
            EXPECT_EQ(running(), beneath.get());
        } else {
            EXPECT_TRUE(runningIs<MapScene>());
        }
        director()->reset();
    }
}

} // namespace

namespace {

const char* const kLoadingLayout = R"({ "format": "layout", "version": 1,
  "root": { "type": "Node", "name": "loading", "size": [640, 960], "children": [
    { "type": "Node", "name": "spinner", "position": [320, 440] } ] },
  "timeline": { "frameRate": 60, "animations": [ { "name": "standby", "start": 0, "end": 60 } ],
    "tracks": [ { "node": "spinner", "property": "rotation",
                  "keyframes": [ { "frame": 0, "value": 0 }, { "frame": 60, "value": 360 } ] } ] } })";

class LoadingLayerTest : public gametest::GameSceneTest {};

TEST_F(LoadingLayerTest, ShowsItsBackgroundAndLoopsItsAnimationAndSilencesEffects) {
    std::vector<unsigned char> pixels(64 * 64 * 4, 90);
    engine::RefPtr<engine::Image> picture = engine::adoptRef(new engine::Image());
    ASSERT_TRUE(picture->initWithRawData(pixels.data(), pixels.size(), 64, 64));
    assets_.makeDirectory("content/bg");
    ASSERT_TRUE(picture->saveToFile(assets_.path() + "content/bg/loding_bg.png"));
    assets_.write("ui/loading.csb", kLoadingLayout);
    start(engine::Scene::create());

    LoadingLayer* layer = LoadingLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(LoadingLayerBase::getAdInstance(), layer) << "the newest loading layer is the retained one";
    engine::Node* background = nullptr;
    engine::Node* animation = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (dynamic_cast<engine::Sprite*>(child) != nullptr) background = child;
        if (child->getName() == "loading") animation = child;
    }
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), LoadingLayer::kBackgroundZ);
    EXPECT_EQ(background->getPosition(), engine::Vec2(320, 480));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getLocalZOrder(), LoadingLayer::kAnimationZ);

    audio_->clearCalls();
    running()->addChild(layer);
    EXPECT_EQ(audio_->count("stopAllEffects"), 1);
    engine::Node* spinner = animation->getChildByName("spinner");
    runFor(1.25f);
    EXPECT_NEAR(spinner->getRotation(), 90.0f, 8.0f) << "\"standby\" loops";
}

} // namespace
