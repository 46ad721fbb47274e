/*
 * Drives the start-up, background, foreground and resize callbacks of GameApp and checks what they
 * leave in the engine's singletons. The fixture first points those singletons at a scratch folder,
 * a manual clock, a recording audio backend and one shared headless view, and afterwards puts them
 * back, because they outlive each test. Most tests launch, step the director one frame so that the
 * launch scene is running, and then send a lifecycle call. The daily reset tests instead prepare
 * stored dates or move the clock between launches. The last test stands apart from the fixture,
 * since it needs a process in which no application object exists yet.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameApp.h"
#include "StandIns.h"
#include "component/helper/RewardManager.h"
#include "engine/app/Application.h"
#include "engine/app/GLViewFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/GLView.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/CMVisibleRect.h"
#include "framework/LoadingLayer.h"
#include "scene/LaunchScene.h"
#include "support/GLTestSupport.h"

namespace {

using Ids = std::vector<std::string>;

// The Range values hold a comma, so they are quoted to stay one CSV field. The three data rows are
// what the product count of 3 in the launch test rests on, and their ids are the ones the unlock
// tests store.
const char* const kTable =
    "RewardId,ImgName,Range\r\n"
    "A,hair,\"{1,2}\"\r\n"
    "B,top,\"{3,4}\"\r\n"
    "C,bag,\"{1,1}\"\r\n";

// 2023-03-01 12:00 UTC: day of the year 59.
constexpr long kMarch1st2023 = 1677672000;
// One day in seconds, 86400. Advancing the clock by it keeps the time of day and moves the date by
// one.
constexpr long kDay = 24 * 60 * 60;

// The program's one headless view, at a phone's frame size.
engine::HeadlessGLView* sharedView() {
    return gltest::sharedView(gltest::ViewSpec{1080, 1920, engine::ResolutionPolicy::SHOW_ALL});
}

// The start-up sequence over a scratch asset root and settings file, a manual clock, a recording player
// and headless views made through the factory.
class GameAppTest : public ::testing::Test {
protected:
    // The old resource root and search paths are read before they are overwritten, since TearDown
    // can only restore what was saved here. The reward table and the settings file have to be in
    // place before any test launches, because launching reads both.
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        engine::FileUtils* files = engine::FileUtils::getInstance();
        savedRoot_ = files->getResourceRoot();
        savedPaths_ = files->getSearchPaths();
        files->setResourceRoot(dir_.path());
        files->setSearchPaths({});
        dir_.write("Reward.csv", kTable);
        settingsPath_ = dir_.path() + "UserDefault.xml";
        engine::UserDefault::resetForTesting(settingsPath_);

        // The raw pointer is taken before the move, as the unique_ptr is empty afterwards. The
        // audio engine owns the backend from then on, so backend_ may be used only until TearDown
        // installs another one.
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        backend_ = backend.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(backend));

        ASSERT_NE(sharedView(), nullptr) << "no headless EGL here";
        // Records each title that is asked for, so a test can tell both that a view was made and
        // that none was. The same view is handed out every time.
        engine::GLViewFactory::setCreator([this](const std::string& title) -> engine::GLView* {
            titles_.push_back(title);
            sharedView()->setViewName(title);
            return sharedView();
        });
        director_->reset();
        // With no view set, a launch has to go through the factory above. A test for an existing
        // view sets one itself after this.
        director_->setOpenGLView(nullptr);
    }
    void TearDown() override {
        // The loading layer that a launch keeps has no parent, so no scene would take it down and
        // it is purged explicitly.
        LoadingLayerBase::purgeAdInstance();
        director_->reset();
        director_->setOpenGLView(nullptr);
        // The creator captures this fixture, so it must be gone before the fixture is destroyed; a
        // later call would reach a dead object.
        engine::GLViewFactory::setCreator(nullptr);
        engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::NullAudioBackend>());
        engine::UserDefault::resetForTesting("");
        engine::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }

    // What the last launch left in the settings file for the next one.
    void storeUnlocksAndDate(const Ids& ids, int year, int dayOfYear) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        for (const std::string& id : ids) settings->setBoolForKey(id, true);
        settings->setIntegerForKey("Year", year);
        settings->setIntegerForKey("Day", dayOfYear);
        // Written out to the file, as a real earlier run would have left it, and not just held in
        // memory.
        settings->flush();
    }
    Ids unlocked() const {
        Ids ids;
        RewardManager::getInstance()->getAllRewardedId(&ids);
        return ids;
    }
    // A failed ASSERT here returns only from this helper; the calling test carries on with its
    // next statement.
    void launch() { ASSERT_TRUE(app_.applicationDidFinishLaunching()); }

    static constexpr float kFrame = 1.0f / 60;
    engine::AutoreleasePool pool_;
    engine::test::TempDir dir_;
    engine::ManualClock clock_{kMarch1st2023};
    // Declared after clock_ because it is built from it. Members are destroyed in reverse order,
    // so the override ends while the clock still exists.
    engine::ScopedClock useClock_{clock_};
    engine::Director* director_ = engine::Director::getInstance();
    engine::RecordingAudioBackend* backend_ = nullptr;
    std::vector<std::string> titles_;
    std::string settingsPath_;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
    GameApp app_;
};

TEST_F(GameAppTest, AsksForRgba8Depth24Stencil8) {
    // Six different values, none of them 8 or 24, so an attribute that the call leaves untouched
    // fails its comparison.
    engine::GLView::setGLContextAttrs(engine::GLContextAttrs{1, 2, 3, 4, 5, 6});
    app_.initGLContextAttrs();
    engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    const int bits[] = {attrs.redBits,   attrs.greenBits, attrs.blueBits,
                        attrs.alphaBits, attrs.depthBits, attrs.stencilBits};
    const int expected[] = {8, 8, 8, 8, 24, 8};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bits[i], expected[i]) << "attribute " << i;
}

TEST_F(GameAppTest, LaunchPreparesTheScreenPathsAndRewardsThenRunsTheLaunchScene) {
    // The interval and the search path are set to wrong values first, so the checks below pass
    // only if the launch itself replaces them.
    director_->setAnimationInterval(0.5);
    engine::FileUtils::getInstance()->setSearchPaths({"stale"});
    launch();

    ASSERT_EQ(titles_, (std::vector<std::string>{"TAVO0235"}));
    ASSERT_NE(director_->getOpenGLView(), nullptr);
    EXPECT_EQ(director_->getOpenGLView()->getViewName(), "TAVO0235");
    EXPECT_EQ(CMVisibleRect::getFrameSize(), engine::Size(1080, 1920));
    // The width fixes the scale: 1080 / 640 = 1.6875, and 1920 / 1.6875 = 1137.78.
    EXPECT_NEAR(CMVisibleRect::getRealDesignSize().height, 1137.78f, 0.01f);
    EXPECT_DOUBLE_EQ(director_->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"ui/", "content/", "studio/", "sound/", "particle/"}));
    EXPECT_EQ(RewardManager::getInstance()->getProductCount(), 3u);
    LoadingLayerBase* loading = LoadingLayerBase::getAdInstance();
    ASSERT_NE(dynamic_cast<LoadingLayer*>(loading), nullptr) << "the first loading layer is made and kept";
    EXPECT_EQ(loading->getParent(), nullptr);

    // Run, not replace: the scene is the first one, on stage from the next frame.
    director_->step(kFrame);
    engine::Scene* running = director_->getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<LaunchScene*>(running->getChildren().at(0)), nullptr);
    EXPECT_EQ(director_->getSceneStackSize(), 1u);
}

// The view is set before the launch. An empty title list shows the factory was not called, and the
// unchanged name shows the launch does not rename a view it did not make.
TEST_F(GameAppTest, AViewThatExistsIsKeptAndNoSecondIsMade) {
    engine::GLView* view = sharedView();
    view->setViewName("host's view");
    director_->setOpenGLView(view);
    launch();
    EXPECT_TRUE(titles_.empty());
    EXPECT_EQ(director_->getOpenGLView(), view);
    EXPECT_EQ(view->getViewName(), "host's view");
}

// Both year and day number must match for the unlocks to survive. With the clock on day 59 of
// 2023, a stored 2023/58 clears them, and so does 2022/59, where only the year differs. With no
// date stored the unlocks stay, and today's date is written in every case.
TEST_F(GameAppTest, DailyResetClearsEveryUnlockOnlyOnANewDay) {
    struct Case {
        const char* what;
        bool dateStored;
        int year, day;
        bool cleared;
    };
    const Case cases[] = {
        {"first launch ever", false, 0, 0, false},
        {"same day", true, 2023, 59, false},
        {"the day before", true, 2023, 58, true},
        {"a year ago, same day number", true, 2022, 59, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file goes before the settings are reloaded, otherwise the date stored by the
        // previous case would be read back and "first launch ever" would only hold for the first
        // row.
        std::remove(settingsPath_.c_str());
        engine::UserDefault::resetForTesting(settingsPath_);
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setBoolForKey("A", true);
        settings->setBoolForKey("C", true);
        // The id list is empty because A and C were unlocked just above; this call adds just the
        // date.
        if (c.dateStored) storeUnlocksAndDate({}, c.year, c.day);
        director_->reset();
        launch();
        EXPECT_EQ(unlocked(), c.cleared ? Ids{} : (Ids{"A", "C"}));
        EXPECT_EQ(settings->getIntegerForKey("Year"), 2023);
        EXPECT_EQ(settings->getIntegerForKey("Day"), 59);
    }
}

TEST_F(GameAppTest, ASecondLaunchOnTheNewDayClearsNothing) {
    // Stored day 58 against the clock's 59 makes the first launch clear A and B and store 59, so B
    // can be unlocked afresh.
    storeUnlocksAndDate({"A", "B"}, 2023, 58);
    launch();
    EXPECT_EQ(unlocked(), Ids{});
    RewardManager::getInstance()->rewardById("B");

    director_->reset();
    // From 12:00 to 13:00 on the same date, so the date stored by the first launch still matches
    // and B is kept.
    clock_.advance(3600);
    launch();
    EXPECT_EQ(unlocked(), Ids{"B"});

    director_->reset();
    // Now 13:00 on 2 March, day 60 against the stored 59, so B is cleared as well.
    clock_.advance(kDay);
    launch();
    EXPECT_EQ(unlocked(), Ids{});
}

TEST_F(GameAppTest, BackgroundStopsFramesAndSoundsForegroundBringsThemBack) {
    launch();
    director_->step(kFrame);
    engine::AudioEngine* player = engine::AudioEngine::getInstance();
    dir_.write("bg.mp3", "x");
    dir_.write("click.mp3", "x");
    player->playBackgroundMusic("bg.mp3", true);
    player->playEffect("click.mp3", true);
    // Drops the two play calls, so the list compared below holds nothing but what entering the
    // background caused. The comparison is exact and also fixes the order: music first, then
    // effects.
    backend_->clearCalls();

    int ticks = 0;
    director_->getRunningScene()->schedule([&ticks](float) { ++ticks; }, "tick");
    app_.applicationDidEnterBackground();
    std::vector<std::string> names;
    for (const auto& call : backend_->calls()) names.push_back(call.name);
    EXPECT_EQ(names, (std::vector<std::string>{"pauseMusic", "stopAllEffects"}));
    EXPECT_TRUE(backend_->isMusicPaused());

    const unsigned int frames = director_->getTotalFrames();
    for (int i = 0; i < 10; ++i) director_->step(kFrame);
    EXPECT_EQ(director_->getTotalFrames(), frames);
    EXPECT_EQ(ticks, 0) << "no scheduled callback runs while in the background";

    backend_->clearCalls();
    app_.applicationWillEnterForeground();
    EXPECT_EQ(backend_->count("resumeMusic"), 1);
    EXPECT_FALSE(backend_->isMusicPaused());
    EXPECT_EQ(backend_->count("playEffect"), 0) << "stopped effects stay stopped";
    // Exactly one tick after one step: the ten steps made in the background are not caught up on.
    director_->step(kFrame);
    EXPECT_EQ(ticks, 1);
}

// Counterpart of the test above: no music was started, so the return must neither resume nor play
// anything.
TEST_F(GameAppTest, ForegroundDoesNotStartMusicThatNeverPlayed) {
    launch();
    app_.applicationDidEnterBackground();
    backend_->clearCalls();
    app_.applicationWillEnterForeground();
    EXPECT_EQ(backend_->count("resumeMusic"), 0);
    EXPECT_EQ(backend_->count("playMusic"), 0);
}

TEST_F(GameAppTest, EveryReturnFromTheBackgroundAsksForAnInterstitial) {
    jobject interstitial = standins::registerService("com/common/android/ads/jni/InterstitialAdsJni");
    // Comes before the launch, so the launch is inside the counted span. Two returns giving
    // exactly two calls means that launching asks for no advertisement of its own.
    standins::reset();
    launch();
    for (int i = 0; i < 2; ++i) {
        app_.applicationDidEnterBackground();
        app_.applicationWillEnterForeground();
    }
    EXPECT_EQ(standins::callsOf("InterstitialAdsJni.show").size(), 2u);
    standins::env()->DeleteGlobalRef(interstitial);
}

TEST_F(GameAppTest, ANewWindowSizeFitsTheDesignAreaAgainAndTheRunningScreenFollows) {
    launch();
    director_->step(kFrame);
    engine::Scene* running = director_->getRunningScene();
    ASSERT_NE(running, nullptr);
    engine::Node* layer = running->getChildren().at(0);

    // 1080x1920 to a 4:3 tablet's 1536x2048 and back: the visible area is 720x960 with the design area
    // 40 points in from either side, then 640x1137.78 again.
    struct Case {
        engine::Size frame;
        engine::Size visible;
        engine::Vec2 offset;
    } cases[] = {
        {engine::Size(1536, 2048), engine::Size(720, 960), engine::Vec2(40, 0)},
        {engine::Size(1080, 1920), engine::Size(640, 1137.78f), engine::Vec2(0, 88.89f)},
    };
    // For 1536x2048 the height limits the scale: 2048 / 960 = 2.1333, so the width shows 1536 /
    // 2.1333 = 720 points, and (720 - 640) / 2 = 40 is the offset. The second row returns the
    // shared view to the size the other tests expect.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame.width);
        // The view gets its new size before the application is told, as the headless view has no
        // window that would change it.
        sharedView()->setFrameSize(c.frame.width, c.frame.height);
        app_.applicationScreenSizeChanged(static_cast<int>(c.frame.width), static_cast<int>(c.frame.height));
        EXPECT_EQ(CMVisibleRect::getFrameSize(), c.frame);
        EXPECT_NEAR(CMVisibleRect::getRealDesignSize().width, c.visible.width, 0.01f);
        EXPECT_NEAR(CMVisibleRect::getRealDesignSize().height, c.visible.height, 0.01f);
        EXPECT_NEAR(CMVisibleRect::getDesignOffset().x, c.offset.x, 0.01f);
        EXPECT_NEAR(CMVisibleRect::getDesignOffset().y, c.offset.y, 0.01f);
        EXPECT_NEAR(director_->getVisibleSize().height, c.visible.height, 0.01f);
        EXPECT_NEAR(running->getContentSize().width, c.visible.width, 0.01f);
        EXPECT_NEAR(layer->getContentSize().height, c.visible.height, 0.01f);
    }
}

// ---- native entry ----

TEST(GameNativeEntryTest, LogsUnderMainAndMakesTheApplication) {
    // The fixture's own GameApp has to be gone by now, or the entry's new object could not be told
    // from it.
    ASSERT_EQ(engine::Application::getInstance(), nullptr);
    engine::LogCapture log;
    gameNativeEntry();
    // Takes over the application that the entry made, so it is deleted when the test ends.
    std::unique_ptr<engine::Application> app(engine::Application::getInstance());
    ASSERT_NE(dynamic_cast<GameApp*>(app.get()), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].tag, "main");
    EXPECT_EQ(log.lines()[0].priority, engine::LogPriority::Debug);
}

} // namespace
