// The monkey on a small app of two screens on the headless view, with time stepped by the frame driver: it
// gets into its scene through the app's shortcut, taps what answers touches, comes back in when led out,
// plays the same touches for the same seed, and fails on each fault it is there to find.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "FrameDriver.h"
#include "HangWatch.h"
#include "LogRecorder.h"
#include "Monkey.h"
#include "SceneQuery.h"
#include "TourRunner.h"
#include "TourScript.h"
#include "engine/app/TourActions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "support/GLTestSupport.h"

namespace monkeytest {

// What a tap on the map screen's button does to the app. NONE still counts the tap, so the healthy
// tests can measure how often the button was hit.
enum class Fault {
    NONE,
    LEAVES_ON_BUTTON,
    GL_ERROR_ON_BUTTON,
    STOPS_FRAMES_ON_BUTTON,
    DEAF_ON_BUTTON,
    ENDS_ON_BUTTON,
    READS_FREED_MEMORY_ON_BUTTON,
    ABORTS_ON_BUTTON
};

// What the screens heard, over a test.
struct Heard {
    std::vector<std::string> touches;
    int buttonTaps = 0;
    int mostFingers = 0;
    // Fingers down right now: up on a touch's start, down on its end or cancel. Anything but 0
    // after a run means a touch was left unfinished.
    int held = 0;
    int backs = 0;
    // Counts the entry made by SetUp too, so a run that is never led out leaves it at 1.
    int coverVisits = 0;
};
// The screens write through this without a null check, so it must point at a Heard before the
// first cover enters.
Heard* gHeard = nullptr;

// Declared ahead because MapScene leads back to the cover, whose layer class is defined after it.
engine::Scene* cover();

// The screen the monkey is sent to: a layer that hears every finger, and a button at (200, 300).
class MapScene : public engine::Layer {
public:
    // The fault is stored before init() sets up the listeners. The layer is returned autoreleased,
    // so the caller has to add it to a parent to keep it.
    static MapScene* create(Fault fault) {
        auto* layer = new MapScene();
        layer->fault_ = fault;
        layer->init();
        layer->autorelease();
        return layer;
    }

    bool init() override {
        engine::Layer::init();
        auto* all = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch, so that its end comes back to this listener and held
        // can fall again.
        all->onTouchBegan = [](engine::Touch* touch, engine::Event*) {
            gHeard->touches.push_back(std::to_string(touch->getId()) + "@" + std::to_string(touch->getLocation().x) +
                                      "," + std::to_string(touch->getLocation().y));
            gHeard->mostFingers = std::max(gHeard->mostFingers, ++gHeard->held);
            return true;
        };
        all->onTouchEnded = [](engine::Touch*, engine::Event*) { --gHeard->held; };
        // A cancelled touch lowers held as well; otherwise a touch cut short by a scene change
        // would count as a finger still down.
        all->onTouchCancelled = all->onTouchEnded;
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(all, this);

        engine::Node* button = engine::Node::create();
        // With its corner at (180, 280), the 40 by 40 box reaches to (220, 320), which puts its
        // centre at (200, 300).
        button->setContentSize(engine::Size(40, 40));
        button->setPosition(180, 280);
        addChild(button, 1);
        auto* press = engine::EventListenerTouchOneByOne::create();
        press->onTouchBegan = [button](engine::Touch* touch, engine::Event*) {
            // The touch is measured from the box's own corner: (200, 300) becomes (20, 20) and is
            // taken, (225, 300) becomes (45, 20) and is refused. The edges count as inside.
            const engine::Vec2 at = button->convertToNodeSpace(touch->getLocation());
            return at.x >= 0 && at.y >= 0 && at.x <= 40 && at.y <= 40;
        };
        // The press fires when the finger lifts, wherever that is, as the place was checked at the
        // start. A cancelled touch is not a press, for no cancel handler is set.
        press->onTouchEnded = [this](engine::Touch*, engine::Event*) { pressed(); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(press, button);

        auto* keys = engine::EventListenerKeyboard::create();
        // Counts a release of any key, as the key code is not looked at.
        keys->onKeyReleased = [](engine::KeyCode, engine::Event*) { ++gHeard->backs; };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
        return true;
    }

private:
    // Counts the tap before acting on the fault, so the tap is on record even when the fault stops
    // the app.
    void pressed() {
        ++gHeard->buttonTaps;
        engine::Director* director = engine::Director::getInstance();
        switch (fault_) {
            case Fault::NONE: break;
            case Fault::LEAVES_ON_BUTTON: director->replaceScene(cover()); break;
            // No GL call goes wrong here: the fault is the log line alone, which the monkey has to
            // pick up from the log.
            case Fault::GL_ERROR_ON_BUTTON: ENGINE_LOG_ERROR("gl", "OpenGL error 0x0502 in test button 1"); break;
            case Fault::STOPS_FRAMES_ON_BUTTON: director->stopAnimation(); break;
            case Fault::DEAF_ON_BUTTON: director->getEventDispatcher()->setEnabled(false); break;
            case Fault::ENDS_ON_BUTTON: director->end(); break;
            case Fault::ABORTS_ON_BUTTON: std::abort();
            case Fault::READS_FREED_MEMORY_ON_BUTTON: {
                auto* freed = new std::vector<int>(4, 1);
                int* inside = freed->data();
                delete freed;
                gHeard->buttonTaps += inside[1];
                break;
            }
        }
    }

    Fault fault_ = Fault::NONE;
};

// The screen outside the map. It takes no touches, and its count of entries tells how often the
// monkey was led out.
class HomeScene : public engine::Layer {
public:
    static HomeScene* create() {
        auto* layer = new HomeScene();
        layer->init();
        layer->autorelease();
        return layer;
    }
    void onEnter() override {
        engine::Layer::onEnter();
        ++gHeard->coverVisits;
    }
};

// Builds a new cover on each call, so going back to it enters a fresh layer and adds one to
// coverVisits.
engine::Scene* cover() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(HomeScene::create());
    return scene;
}

} // namespace monkeytest

namespace {

using monkeytest::Fault;

// Its address, not its value, marks the shortcuts added here, so that TearDown can remove them
// together.
const int kOwner = 0;

// Starts each test with the cover on stage and no shortcut. A test offers its own way in through
// offerEntry() and then runs the monkey through play().
class MonkeyTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // A skipped test has put no scene on stage and leaves gHeard null.
        if (IsSkipped()) return;
        // Has to come before runWithScene(), because the cover's onEnter() writes to it.
        monkeytest::gHeard = &heard_;
        engine::Director::getInstance()->runWithScene(monkeytest::cover());
        driver_.runFrame();
    }
    void TearDown() override {
        // The shortcut's lambda holds this fixture's pointer, so it must be gone before the
        // fixture is.
        engine::TourActions::removeAll(&kOwner);
        monkeytest::gHeard = nullptr;
        GLTest::TearDown();
    }

    /// The app's way into the map; `enters` false makes it a way that leads nowhere.
    void offerEntry(Fault fault, bool enters = true) {
        engine::TourActions::add("enter-map", &kOwner, [this, fault, enters](std::string* problem) {
            engine::Director* director = engine::Director::getInstance();
            // While another scene is waiting, the way in refuses and says why. Such a call does
            // not raise entries_, which therefore counts only the calls that were accepted.
            if (director->getNextScene() != nullptr) {
                *problem = "a change is under way";
                return false;
            }
            ++entries_;
            // Reports success yet changes no scene, so the monkey can learn of it only by seeing
            // that the map never comes on stage.
            if (!enters) return true;
            engine::Scene* scene = engine::Scene::create();
            // The wrapper is a plain scene, which goes by the class name of the layer it holds.
            // That is how "MapScene" comes to be the name on stage.
            scene->addChild(monkeytest::MapScene::create(fault));
            director->replaceScene(scene);
            return true;
        });
    }

    // Runs a new monkey on the fixture's driver and log, and returns its verdict. Scene and
    // touches heard carry over from an earlier call unless the test resets them.
    bool play(double seconds, std::uint64_t seed, std::string* error,
              const host::MonkeyWatch::Limits& limits = host::MonkeyWatch::Limits()) {
        host::Monkey::Options options;
        options.seconds = seconds;
        options.seed = seed;
        options.scenes = "map";
        options.hangSeconds = 0.0;
        options.limits = limits;
        // Kept in the fixture so that a test can read the report and frame counts after the run.
        // The next call replaces it, and with it those counts.
        monkey_ = std::make_unique<host::Monkey>(driver_, log_, options);
        return monkey_->run(error);
    }

    host::LogRecorder log_;
    host::FrameDriver driver_{host::FrameDriver::Mode::HEADLESS};
    monkeytest::Heard heard_;
    // Declared after the log and the driver it was given, so it is destroyed before them.
    std::unique_ptr<host::Monkey> monkey_;
    int entries_ = 0;
};

TEST_F(MonkeyTest, GetsInThroughTheShortcutAndTapsWhatAnswersTouches) {
    offerEntry(Fault::NONE);
    std::string error;
    ASSERT_TRUE(play(30, 1, &error)) << error;
    EXPECT_EQ(entries_, 1);
    const auto& frames = monkey_->framesPerScene();
    unsigned long total = 0;
    for (const auto& [scene, count] : frames) total += count;
    EXPECT_EQ(total, 30u * 60) << "30 s of app time, frame by frame";
    ASSERT_EQ(frames.count("MapScene"), 1u) << monkey_->report();
    // 27 s are 1620 of the 1800 frames, which leaves fewer than 180 for the cover and the way in.
    EXPECT_GT(frames.at("MapScene"), 27u * 60) << "it stays where it was sent";
    // The leg's count and the scene's agree: frames on the cover before the map came up are not
    // credited to the leg.
    EXPECT_EQ(monkey_->framesOnLeg().at("map"), frames.at("MapScene"));
    EXPECT_NE(monkey_->report().find("MapScene"), std::string::npos);

    EXPECT_GT(heard_.buttonTaps, 10) << "a good part of the taps go to the button's centre";
    // The full text is matched, so this needs a touch by finger 101 on the exact centre, not just
    // somewhere on the button.
    EXPECT_NE(std::find(heard_.touches.begin(), heard_.touches.end(), "101@200.000000,300.000000"),
              heard_.touches.end());
    EXPECT_EQ(heard_.mostFingers, 3) << "three fingers at once";
    EXPECT_GT(heard_.backs, 0);
    EXPECT_EQ(heard_.held, 0) << "every finger lifted";
}

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameTouches) {
    offerEntry(Fault::NONE);
    std::string error;
    ASSERT_TRUE(play(8, 5, &error)) << error;
    const std::vector<std::string> first = heard_.touches;
    // Without this, two runs that touched nothing would pass as equal.
    ASSERT_GT(first.size(), 10u);

    auto again = [&](std::uint64_t seed) {
        // Puts the heard touches and the stage back to where SetUp left them, so that the seed is
        // what differs between runs. The shortcut is still registered from the first run.
        heard_ = monkeytest::Heard();
        engine::Director::getInstance()->replaceScene(monkeytest::cover());
        // Lets the change to the cover happen before the monkey starts; while it is pending, the
        // shortcut would refuse.
        driver_.runFrame();
        EXPECT_TRUE(play(8, seed, &error)) << error;
        return heard_.touches;
    };
    EXPECT_EQ(again(5), first);
    EXPECT_NE(again(6), first);
}

TEST_F(MonkeyTest, ComesBackInWhenLedOut) {
    offerEntry(Fault::LEAVES_ON_BUTTON);
    std::string error;
    ASSERT_TRUE(play(30, 2, &error)) << error;
    EXPECT_GT(heard_.buttonTaps, 3);
    EXPECT_GT(heard_.coverVisits, 3);
    // The first cover visit is SetUp's and each later one is a way out. With 5 visits there are 5
    // entries if the run ended in the map, or 4 if it ended on the cover before getting back in.
    EXPECT_GE(entries_, heard_.coverVisits - 1) << "back in after every time the button led out";
    EXPECT_LE(entries_, heard_.coverVisits);
    EXPECT_GT(monkey_->framesOnLeg().at("map"), 25u * 60) << monkey_->report();
}

// A row of the fault table: what is wrong with the app, and the words the run's error must hold.
struct FaultCase {
    const char* name;
    Fault fault;
    bool enters;
    const char* says;
};

// Lets googletest print a failing row by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const FaultCase& c) {
    return out << c.name;
}

class MonkeyFaultTest : public MonkeyTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(MonkeyFaultTest, FailsTheRunAndSaysWhereItWas) {
    const FaultCase& c = GetParam();
    host::MonkeyWatch::Limits quick;
    // Both limits are far below the run's 60 s, so these states fail well within it. The table
    // quotes them as "1.0 s" and "3.0 s", so the two must change together.
    quick.deafSeconds = 1.0;
    quick.offTargetSeconds = 3.0;
    offerEntry(c.fault, c.enters);
    std::string error;
    EXPECT_FALSE(play(60, 3, &error, quick));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find("monkey: seed 3, leg map, at "), std::string::npos) << error;
    EXPECT_NE(error.find("the last moves:"), std::string::npos) << error;
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation. In the last row the button is harmless and the fault is the shortcut itself.
const FaultCase kFaults[] = {
    {"GlError", Fault::GL_ERROR_ON_BUTTON, true, "1 log line holds \"OpenGL error\""},
    {"StoppedFrameLoop", Fault::STOPS_FRAMES_ON_BUTTON, true, "the frame loop stopped advancing"},
    {"TouchesOffForGood", Fault::DEAF_ON_BUTTON, true, "touches have been switched off for 1.0 s"},
    {"AppQuitting", Fault::ENDS_ON_BUTTON, true, "the app ended the run"},
    {"WayInLeadingNowhere", Fault::NONE, false, "could not get back into the scene meant within 3.0 s"},
};

INSTANTIATE_TEST_SUITE_P(Table, MonkeyFaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

#if defined(__SANITIZE_ADDRESS__)
TEST_F(MonkeyTest, ASanitizerReportEndsTheRunSayingWhereTheMonkeyWas) {
    // In this style the child process starts the test program anew and runs this test from SetUp
    // on, instead of going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    offerEntry(Fault::READS_FREED_MEMORY_ON_BUTTON);
    std::string error;
    // The pattern fixes the order: the sanitizer's report first, over any number of lines, then
    // the monkey's own words.
    EXPECT_EXIT(play(60, 4, &error), ::testing::ExitedWithCode(1),
                "heap-use-after-free(.|\n)*monkey: FAILED: the process is ending on a sanitizer report\n"
                "monkey: seed 4, leg map, at [0-9.]+ s of app time");
}
#endif

TEST_F(MonkeyTest, AnAbortEndsTheRunSayingWhereTheMonkeyWas) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    offerEntry(Fault::ABORTS_ON_BUTTON);
    std::string error;
    // Both are required: the monkey's words on the way out, and a death still by SIGABRT, so that
    // whoever started the process sees the abort.
    EXPECT_EXIT(play(60, 4, &error), ::testing::KilledBySignal(SIGABRT),
                "monkey: FAILED: the process is aborting\nmonkey: seed 4, leg map, at [0-9.]+ s of app time");
}

TEST_F(MonkeyTest, ATourPlaysTheMonkeyAsAStepAndFailsWithIt) {
    offerEntry(Fault::NONE);
    std::vector<host::TourCommand> tour;
    std::string error;
    ASSERT_TRUE(host::TourScript::parse("monkey 3 9 map\nexpect-scene MapScene\n", &tour, &error)) << error;
    host::TourRunner runner(driver_, log_, ::testing::TempDir(), "monkey.tour");
    EXPECT_TRUE(runner.run(tour, &error)) << error;
    EXPECT_FALSE(heard_.touches.empty());

    // Only "enter-map" was offered, so the bag leg has no way in. The script is one line long,
    // hence the ":1" after the tour's name in the error.
    ASSERT_TRUE(host::TourScript::parse("monkey 3 9 bag\n", &tour, &error)) << error;
    EXPECT_FALSE(runner.run(tour, &error));
    EXPECT_EQ(error, "monkey.tour:1: monkey: the app offers no shortcut \"enter-bag\" into BagScene");
}

// No offerEntry() here: the run has to end before the first touch, not after waiting out a limit.
TEST_F(MonkeyTest, AnAppWithoutTheShortcutIsToldAtOnce) {
    std::string error;
    EXPECT_FALSE(play(5, 1, &error));
    EXPECT_EQ(error, "the app offers no shortcut \"enter-map\" into MapScene");
    EXPECT_TRUE(heard_.touches.empty());
}

TEST_F(MonkeyTest, TouchTargetsAreTheCentresOfShownListeningNodesOnTheScreen) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(scene);
    driver_.runFrame();
    // Adds a 20 by 20 node centred on the given point: for (100, 100) its corner goes to (90, 90).
    // The scene is its parent unless another is given.
    auto listening = [scene](engine::Vec2 at, engine::Node* parent = nullptr) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(20, 20));
        node->setPosition(at - engine::Vec2(10, 10));
        (parent != nullptr ? parent : scene)->addChild(node);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The listener refuses each touch, so a node counts as a target for having a listener, not
        // for what that listener answers.
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    };
    listening({100, 100});
    listening({100, 100}); // the same point once
    listening({700, 100}); // off the screen
    engine::Node* hiddenParent = engine::Node::create();
    hiddenParent->setVisible(false);
    scene->addChild(hiddenParent);
    listening({300, 300}, hiddenParent);
    engine::Node* front = listening({500, 900});
    // Added later than the nodes at (100, 100) and raised above them, it is expected first in the
    // list: targets run from front to back.
    front->setLocalZOrder(5);
    engine::Node* plain = engine::Node::create(); // no listener
    plain->setContentSize(engine::Size(20, 20));
    scene->addChild(plain);

    EXPECT_EQ(host::SceneQuery::touchTargets(*engine::Director::getInstance()),
              (std::vector<engine::Vec2>{{500, 900}, {100, 100}}));
}

TEST(HangWatchTest, ALoopWithoutABeatForLongerThanTheLimitHasHung) {
    using Clock = host::HangWatch::Clock;
    // The moments are worked out from one start and handed to check(), so the test never has to
    // wait.
    const Clock::time_point start = Clock::now();
    auto at = [&](double seconds) {
        return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    // Starts from beat count 0 seen at the start. A changed count restarts the time, and an
    // unchanged one is measured against the limit.
    host::HangWatch::Stall stall{0, start};
    EXPECT_FALSE(stall.check(0, at(10), 10.0)) << "not before the limit";
    EXPECT_FALSE(stall.check(1, at(10.5), 10.0)) << "a beat came";
    // 20.5 less 10.5 is exactly the 10 s limit, which is still allowed; the 10.1 s of the next
    // check are not.
    EXPECT_FALSE(stall.check(1, at(20.5), 10.0)) << "the time starts at the beat";
    EXPECT_TRUE(stall.check(1, at(20.6), 10.0));
    EXPECT_FALSE(stall.check(2, at(60), 10.0)) << "a loop that comes round again is no longer stuck";
}

} // namespace
