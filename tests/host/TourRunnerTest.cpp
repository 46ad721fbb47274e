// Tours played on a small scene on the headless view, with time stepped by the frame driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "LogRecorder.h"
#include "TourRunner.h"
#include "TourScript.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace tourtest {

// Records where touches land and logs a line for each release.
class TargetLayer : public engine::Layer {
public:
    // The layer comes back autoreleased, so it needs an owner soon: SetUp adds it to the scene at
    // once, and the scene keeps it alive from then on.
    static TargetLayer* create() {
        auto* layer = new TargetLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    // Points where touches began, in the order they came and whichever finger made them. Tests
    // that play several tours clear this list between them.
    std::vector<engine::Vec2> began;
    std::vector<engine::Vec2> moved;

    bool init() override {
        engine::Layer::init();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // There is no bounds check here, so every touch the dispatcher delivers is taken, even one
        // off the screen such as (650, 520).
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            began.push_back(touch->getLocation());
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
            moved.push_back(touch->getLocation());
        };
        // The release is logged rather than stored, so that tour steps themselves can check it: a
        // touch lifted at (350, 520) gives the line "target: released at 350,520". The %.0f rounds
        // to whole points, which the expected texts rely on.
        listener->onTouchEnded = [](engine::Touch* touch, engine::Event*) {
            ENGINE_LOG_INFO("target", "released at %.0f,%.0f", touch->getLocation().x,
                            touch->getLocation().y);
        };
        // The callbacks for begins and moves hold a bare pointer to this layer, so the listener is
        // registered against the layer and must not be called once the layer is gone.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
};

} // namespace tourtest

namespace {

// Gives each test a newly reset director with one scene: a recording layer holding two named
// nodes. The view is shared by the whole process, while the log recorder and the frame driver
// belong to one test, so several tours played in one test share the same time, scene and
// background state.
class TourRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here keeps the test body from running, but TearDown still runs, with layer_ and
        // outDir_ as they were constructed.
        if (!view()) GTEST_SKIP() << "no EGL on this machine";
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setOpenGLView(view().get());
        // Twice the 320x480 frame in both directions, so the shapes match, nothing is cropped and
        // one pixel covers two design points. Tours speak in design points, while shots are
        // measured in pixels.
        view()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::NO_BORDER);

        engine::Scene* scene = engine::Scene::create();
        layer_ = tourtest::TargetLayer::create();
        scene->addChild(layer_);
        engine::Node* box = engine::Node::create();
        box->setName("box");
        box->setContentSize(engine::Size(100, 40));
        // The position is the lower left corner, so the centre that tap-node aims at is (300 + 50,
        // 500 + 20) = (350, 520).
        box->setPosition(300, 500);
        layer_->addChild(box);
        engine::Node* aside = engine::Node::create();
        aside->setName("aside");
        aside->setContentSize(engine::Size(100, 40));
        // The centre falls at x = 600 + 50 = 650, past the 640 point width, although the left 40
        // points of the node are on the screen.
        aside->setPosition(600, 500);
        layer_->addChild(aside);
        director->runWithScene(scene);
        // The process id keeps test programs running side by side out of each other's folders.
        // Tests within one process reuse the same path, which is why TearDown removes it.
        outDir_ = std::filesystem::temp_directory_path() / ("tour-runner-" + std::to_string(::getpid()));
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        std::filesystem::remove_all(outDir_);
    }

    // Created on the first call and kept until the process ends. A failed creation is kept too:
    // the null pointer is returned each time, so every test of the fixture skips without trying
    // again.
    static engine::RefPtr<engine::HeadlessGLView>& view() {
        static engine::RefPtr<engine::HeadlessGLView> shared =
            engine::HeadlessGLView::create("tours", 320, 480);
        return shared;
    }

    // Parses the whole script before anything runs, so a malformed line leaves the scene
    // untouched. Each call makes a new runner, but driver_ is the fixture's, so a tour that ends
    // in the background leaves the next one there. Errors from running start with "test.tour:" and
    // the line number.
    bool play(const std::string& source, std::string* error, const host::LogRecorder* log = nullptr,
              const std::string& storage = std::string()) {
        std::vector<host::TourCommand> commands;
        if (!host::TourScript::parse(source, &commands, error)) return false;
        host::TourRunner runner(driver_, log != nullptr ? *log : log_, outDir_.string(), "test.tour");
        runner.setStorageFolder(storage);
        return runner.run(commands, error);
    }

    // Starts recording when the fixture is constructed, so lines logged by a test before it calls
    // play are in it too.
    host::LogRecorder log_;
    host::FrameDriver driver_{host::FrameDriver::Mode::HEADLESS};
    // A bare pointer: the running scene owns the layer, so it must not be used once a test has
    // replaced that scene.
    tourtest::TargetLayer* layer_ = nullptr;
    std::filesystem::path outDir_;
};

} // namespace

TEST_F(TourRunnerTest, TapsLandInDesignPointsAndShotsHoldTheFrame) {
    std::string error;
    ASSERT_TRUE(
        play("tap 10 20\n"
             "tap-node box\n"
             "drag 100 100 200 300 0.05\n"
             "expect-scene TargetLayer\n"
             "expect-log released at 350,520\n"
             "tap-node aside\n"
             "expect-log tour: tap-node aside: its centre lies off the screen at (650, 520)\n"
             "shot frame\n",
             &error))
        << error;
    ASSERT_EQ(layer_->began.size(), 4u) << "a tap off the screen is still made";
    EXPECT_EQ(layer_->began[0], engine::Vec2(10, 20)) << "design points, whatever the 320x480 frame";
    EXPECT_EQ(layer_->began[1], engine::Vec2(350, 520)) << "the centre of the box";
    EXPECT_EQ(layer_->began[2], engine::Vec2(100, 100));
    // 0.05 s at 60 frames a second is 3 frames, and the last of them must land exactly on the end
    // point of the drag.
    ASSERT_EQ(layer_->moved.size(), 3u) << "one move a frame over 0.05 s at 60 frames a second";
    EXPECT_EQ(layer_->moved.back(), engine::Vec2(200, 300));

    engine::RefPtr<engine::Image> shot = engine::adoptRef(new engine::Image());
    // The step's name, "frame", becomes frame.png in the output folder.
    ASSERT_TRUE(shot->initWithImageFile((outDir_ / "frame.png").string()));
    EXPECT_EQ(shot->getWidth(), 320) << "the frame, in pixels";
    EXPECT_EQ(shot->getHeight(), 480);
}

TEST_F(TourRunnerTest, WaitingStepsTheInstalledClockByFrames) {
    // Each frame moves the clock by 1/60 s. The wait takes 2 x 60 = 120 frames and the tour one
    // more at its start, so the clock moves by 121/60, about 2.017 s, and not by 2 s.
    const double before = engine::Clock::current().monotonicSeconds();
    const unsigned int framesBefore = engine::Director::getInstance()->getTotalFrames();
    std::string error;
    ASSERT_TRUE(play("wait 2\n", &error)) << error;
    // One first frame, then 120.
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames() - framesBefore, 121u);
    EXPECT_NEAR(engine::Clock::current().monotonicSeconds() - before, 121.0 / 60.0, 1e-6);
}

TEST_F(TourRunnerTest, AFailingStepStopsTheTourAndNamesItsLine) {
    struct Case {
        const char* source;
        const char* error;
    } cases[] = {
        {"tap 1 1\n# then\ntap-node nobody\ntap 2 2\n",
         "test.tour:3: tap-node: no visible node named \"nobody\" in the running scene"},
        {"expect-scene HomeLayer\n",
         "test.tour:1: expect-scene: expected HomeLayer, the running scene is Scene holding TargetLayer"},
        {"\nexpect-log never said\n", "test.tour:2: expect-log: no log line so far contains \"never said\""},
        {"pause\ntap 5 5\n", "test.tour:2: tap: the app is in the background (resume it first)"},
        {"resume\n", "test.tour:1: resume: the app is not in the background"},
        {"up 1\n", "test.tour:1: up: finger 1 is not down"},
        {"down 3 15 15\nmove 4 0.1 16 16\n", "test.tour:2: move: finger 4 is not down"},
        {"down 3 15 15\ndown 3 16 16\n", "test.tour:2: down: finger 3 is already down"},
        {"wait-node 0.1 nobody\n", "test.tour:1: wait-node: no visible node named \"nobody\" within 0.1 s"},
        {"wait-log 0.1 never said\n", "test.tour:1: wait-log: no line containing \"never said\" was logged within 0.1 s"},
        {"down 1 7 7\npause\ndown 2 8 8\n", "test.tour:3: down: the app is in the background (resume it first)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // All cases play on the same layer, so points left by the case before would be taken for
        // this one's.
        layer_->began.clear();
        std::string error;
        EXPECT_FALSE(play(c.source, &error));
        EXPECT_EQ(error, c.error);
        // Only steps placed after a failing one use (2, 2) and (5, 5). Points such as (1, 1) or
        // (7, 7) come from steps before the failure and may be there.
        for (const engine::Vec2& point : layer_->began) {
            EXPECT_NE(point, engine::Vec2(2, 2)) << "a step after the failure ran";
            EXPECT_NE(point, engine::Vec2(5, 5)) << "a tap went through in the background";
        }
        std::string ignored;
        // Cases with a pause end in the background. Without this the next case would fail on its
        // first touch instead of on the step it is meant to test.
        if (driver_.isInBackground()) driver_.enterForeground(&ignored);
    }
}

// Fingers held across steps: each move walks its points at an even speed, one move a frame; a second
// finger comes down while the first is held; fingers left down are lifted when the tour ends.
TEST_F(TourRunnerTest, HeldFingersMoveThroughTheirPointsAndLiftAtTheEnd) {
    std::string error;
    ASSERT_TRUE(play("down 1 100 100\n"
                     "move 1 0.05 130 100 130 130\n"
                     "down 2 300 300\n"
                     "move 2 0.0 310 300\n"
                     "up 1\n",
                     &error))
        << error;
    ASSERT_EQ(layer_->began.size(), 2u);
    EXPECT_EQ(layer_->began[0], engine::Vec2(100, 100));
    EXPECT_EQ(layer_->began[1], engine::Vec2(300, 300));
    // Finger 1 has 30 + 30 = 60 points to go in 0.05 s, or 3 frames, so 20 points a frame. The
    // first move ends at (120, 100); the second uses 10 points to reach the corner and 10 more
    // upwards, giving (130, 110); the third ends at (130, 130). The corner itself gets no move of
    // its own. Finger 2 has no time to spend, yet still makes one move, straight to its end.
    const std::vector<engine::Vec2> moves = {{120, 100}, {130, 110}, {130, 130}, {310, 300}};
    ASSERT_EQ(layer_->moved.size(), moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_NEAR(layer_->moved[i].x, moves[i].x, 0.01f) << i;
        EXPECT_NEAR(layer_->moved[i].y, moves[i].y, 0.01f) << i;
    }
    // The release comes at the finger's last point, not where it went down.
    EXPECT_TRUE(log_.contains("target: released at 130,130"));
    EXPECT_TRUE(log_.contains("target: released at 310,300")) << "the finger left down is lifted at the end";
}

TEST_F(TourRunnerTest, WaitNodeRunsFramesUntilTheNodeShows) {
    engine::Node* box = layer_->getChildByName("box");
    // The node stays in the scene under its name, so the wait has to look at visibility and not
    // just at the name.
    box->setVisible(false);
    layer_->scheduleOnce([box](float) { box->setVisible(true); }, 0.5f, "show");
    const unsigned int before = engine::Director::getInstance()->getTotalFrames();
    std::string error;
    ASSERT_TRUE(play("wait-node 2 box\n", &error)) << error;
    const unsigned int frames = engine::Director::getInstance()->getTotalFrames() - before;
    // The node shows after 0.5 s, or 30 frames. The upper bound leaves a few frames of slack but
    // stays far below the 120 that the full 2 s would take.
    EXPECT_GE(frames, 30u);
    EXPECT_LE(frames, 33u) << "it stops waiting as soon as the node shows";
}

// Only lines logged from the step on count: an earlier line with the text does not end the wait.
TEST_F(TourRunnerTest, WaitLogRunsFramesUntilTheTextIsLogged) {
    // log_ is already recording, so this line is in it when the tour starts. If it counted, the
    // wait would end at once and the count would fall short of 30 frames.
    ENGINE_LOG_INFO("target", "news arrives");
    layer_->scheduleOnce([](float) { ENGINE_LOG_INFO("target", "news arrives again"); }, 0.5f, "say");
    const unsigned int before = engine::Director::getInstance()->getTotalFrames();
    std::string error;
    ASSERT_TRUE(play("wait-log 2 news arrives\n", &error)) << error;
    const unsigned int frames = engine::Director::getInstance()->getTotalFrames() - before;
    EXPECT_GE(frames, 30u);
    EXPECT_LE(frames, 33u) << "it stops waiting as soon as the line comes";
}

// An armed text fails the tour only when it ends (every later step still runs), naming the script line that
// armed it and the first offending line; a line from before the arming does not count, except the launch's
// when the check is armed first.
TEST_F(TourRunnerTest, AForbiddenLogLineFailsTheTourAtItsEnd) {
    struct Case {
        const char* source;
        const char* error; // empty: the tour passes
        // Touches that must have begun, which shows whether the steps after a forbidden line still
        // ran.
        std::size_t taps;
    } cases[] = {
        {"forbid-log file not found\ntap 1 1\n",
         "test.tour:1: forbid-log: 1 log line contains \"file not found\", the first: "
         "texture: file not found: early.png",
         1},
        {"tap 1 1\nforbid-log file not found\nforbid-log released at 1,1\ntap 5 5\n", "", 2},
        {"tap 1 1\nforbid-log released at\n# then three taps\ntap 10 20\ntap 30 40\ntap 50 60\n",
         "test.tour:2: forbid-log: 3 log lines contain \"released at\", the first: target: released at 10,20",
         4},
        {"forbid-log released at\ntap 2 2\ntap-node nobody\ntap 3 3\n",
         "test.tour:3: tap-node: no visible node named \"nobody\" in the running scene\n"
         "test.tour:1: forbid-log: 1 log line contains \"released at\", the first: target: released at 2,2",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A recorder for each case, made before the warning below so that it holds that line. With
        // a shared one, lines from earlier cases would be counted in later ones.
        host::LogRecorder log;
        ENGINE_LOG_WARN("texture", "file not found: %s", "early.png"); // as if logged while launching
        layer_->began.clear();
        std::string error;
        EXPECT_EQ(play(c.source, &error, &log), *c.error == '\0');
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(layer_->began.size(), c.taps);
    }
}

// wait-scene ends at the first frame its scene is on stage, however long the change takes, and otherwise
// fails after its time naming what is there instead.
TEST_F(TourRunnerTest, WaitSceneEndsWhenTheSceneIsOnStage) {
    engine::Director* director = engine::Director::getInstance();
    layer_->scheduleOnce(
        [director](float) {
            engine::Scene* next = engine::Scene::create();
            next->addChild(engine::Layer::create());
            // From here on layer_ belongs to a scene that is leaving the stage, so the rest of the
            // test does not use it.
            director->replaceScene(next);
        },
        0.5f, "change");
    std::string error;
    const unsigned int before = director->getTotalFrames();
    // A time of 0 is enough for a scene that is already on stage.
    ASSERT_TRUE(play("wait-scene 0 TargetLayer\nwait-scene 10 Layer\n", &error)) << error;
    const unsigned int frames = director->getTotalFrames() - before;
    // This also shows that names are compared whole: if "Layer" matched "TargetLayer", the second
    // wait would end before the change.
    EXPECT_GE(frames, 30u) << "0.5 s at 60 frames a second";
    EXPECT_LE(frames, 33u) << "it waited past the change";

    EXPECT_FALSE(play("wait-scene 0.25 TargetLayer\n", &error));
    EXPECT_EQ(
        error,
        "test.tour:1: wait-scene: no TargetLayer within 0.25 s, the running scene is Scene holding Layer");
}

TEST_F(TourRunnerTest, ExpectPhotoCopiesTheAlbumsNewestJpegAndRefusesAnythingElse) {
    const std::filesystem::path storage = outDir_ / "storage";
    const std::filesystem::path album = storage / "Plumhallow";
    std::filesystem::create_directories(album);
    std::string error;
    // Played without a storage folder, so the error has to point to the option that sets one.
    EXPECT_FALSE(play("expect-photo Plumhallow photo\n", &error));
    EXPECT_NE(error.find("--storage"), std::string::npos) << error;
    // Now the folder is given and the album exists, but it is empty.
    EXPECT_FALSE(play("expect-photo Plumhallow photo\n", &error, nullptr, storage.string()));
    EXPECT_NE(error.find("no photo"), std::string::npos) << error;

    // A PNG under a .jpg name is no JPEG.
    std::vector<unsigned char> pixels(8 * 6 * 4, 200);
    engine::RefPtr<engine::Image> picture = engine::adoptRef(new engine::Image());
    ASSERT_TRUE(picture->initWithRawData(pixels.data(), pixels.size(), 8, 6));
    // Saved under a .png name first and renamed afterwards, so that the file holds PNG data behind
    // its .jpg name.
    ASSERT_TRUE(picture->saveToFile((album / "a.png").string(), true));
    std::filesystem::rename(album / "a.png", album / "2024-01-01 10:00:00.jpg");
    EXPECT_FALSE(play("expect-photo Plumhallow photo\n", &error, nullptr, storage.string()));
    EXPECT_NE(error.find("is not a JPEG"), std::string::npos) << error;

    // This one is newer both by the time in its name and by when it was written, so the test holds
    // whichever of the two decides. The PNG stays in the album and must no longer matter.
    ASSERT_TRUE(picture->saveToFile((album / "2024-01-01 10:00:01.jpg").string(), true));
    ASSERT_TRUE(play("expect-photo Plumhallow photo\n", &error, nullptr, storage.string())) << error;
    engine::RefPtr<engine::Image> copy = engine::adoptRef(new engine::Image());
    ASSERT_TRUE(copy->initWithImageFile((outDir_ / "photo.png").string()));
    // Only the size is compared, since JPEG does not keep colours exactly.
    EXPECT_EQ(copy->getWidth(), 8);
    EXPECT_EQ(copy->getHeight(), 6);
}
