// What fails a monkey run: each stuck state once it outlasts its limit (and not before, nor when it ends
// in time), and the log lines only a fault writes. Also the route's choice of legs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "LogRecorder.h"
#include "MonkeyRoute.h"
#include "MonkeyWatch.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"

using host::MonkeyLeg;
using host::MonkeyRoute;
using host::MonkeyWatch;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A frame of a healthy run: the director moved on, touches on, the scene meant on stage.
// The wall clock runs as fast as app time unless `wallPerFrame` says otherwise.
struct WatchedRun {
    MonkeyWatch watch{kFrame};
    unsigned long directorFrames = 0;
    double wallPerFrame = kFrame;
    double wall = 0.0;
    std::string failure;

    // Feeds `frames` frames shaped by `shape`; the number of frames taken before the first failure, or -1.
    long feed(long frames, const std::function<void(MonkeyWatch::Frame&)>& shape) {
        for (long i = 0; i < frames; ++i) {
            MonkeyWatch::Frame frame;
            frame.directorFrames = ++directorFrames;
            frame.wallSeconds = wall += wallPerFrame;
            frame.scene = "BagScene";
            shape(frame);
            directorFrames = frame.directorFrames;
            if (!watch.observe(frame, &failure)) return i + 1;
        }
        return -1;
    }
};

struct StuckCase {
    const char* name;
    std::function<void(MonkeyWatch::Frame&)> shape;
    double limitSeconds;
    const char* says;
};

} // namespace

TEST(MonkeyWatchTest, EachStuckStateFailsOnceItOutlastsItsLimit) {
    const MonkeyWatch::Limits limits;
    const std::vector<StuckCase> cases = {
        {"the director stopped", [](MonkeyWatch::Frame& f) { f.directorFrames = 7; }, limits.stoppedSeconds,
         "the frame loop stopped advancing: the director ran no frame for 2.0 s in the foreground (in BagScene)"},
        {"time stands still", [](MonkeyWatch::Frame& f) { f.directorPaused = true; }, limits.pausedSeconds,
         "the director's time has stood still for 10.0 s (in BagScene)"},
        {"touches off", [](MonkeyWatch::Frame& f) { f.touchesOn = false; }, limits.deafSeconds,
         "touches have been switched off for 30.0 s (in BagScene)"},
        {"a change that never ends", [](MonkeyWatch::Frame& f) { f.changing = true; }, limits.changeSeconds,
         "a scene change has not ended within 20.0 s (on stage: BagScene)"},
        {"kept out of the scene", [](MonkeyWatch::Frame& f) { f.onTarget = false; }, limits.offTargetSeconds,
         "could not get back into the scene meant within 60.0 s (on stage: BagScene)"},
        {"a loading scene that stays",
         [](MonkeyWatch::Frame& f) {
             f.passing = true;
             f.scene = "LoadingScene";
         },
         limits.passingSeconds, "LoadingScene has stayed on stage for 60.0 s of app time and 60 s of real time"},
    };
    for (const StuckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const long limitFrames = std::lround(c.limitSeconds / kFrame);
        WatchedRun run;
        run.feed(1, [](MonkeyWatch::Frame& f) { f.directorFrames = 7; });
        EXPECT_EQ(run.feed(limitFrames, c.shape), -1) << "not before the limit: " << run.failure;
        EXPECT_EQ(run.feed(5, c.shape), 1) << "one frame past it";
        EXPECT_EQ(run.failure, c.says);

        // A stuck state that ends in time starts its count again.
        WatchedRun recovers;
        recovers.feed(1, [](MonkeyWatch::Frame& f) { f.directorFrames = 7; });
        EXPECT_EQ(recovers.feed(limitFrames - 1, c.shape), -1);
        EXPECT_EQ(recovers.feed(1, [](MonkeyWatch::Frame&) {}), -1);
        EXPECT_EQ(recovers.feed(limitFrames - 1, c.shape), -1) << recovers.failure;
    }
}

TEST(MonkeyWatchTest, TheBackgroundIsNoStopAndANewTargetGetsItsOwnTime) {
    WatchedRun run;
    // In the background the director runs no frame and touches are off: that is the app resting.
    EXPECT_EQ(run.feed(30 * 60, [](MonkeyWatch::Frame& f) {
        f.foreground = false;
        f.directorFrames = 3;
        f.touchesOn = false;
        f.directorPaused = true;
    }), -1) << run.failure;

    WatchedRun legs;
    const auto away = [](MonkeyWatch::Frame& f) { f.onTarget = false; };
    EXPECT_EQ(legs.feed(50 * 60, away), -1);
    legs.watch.newTarget();
    EXPECT_EQ(legs.feed(50 * 60, away), -1) << "the next leg's way in is counted from its start";
    EXPECT_EQ(legs.feed(11 * 60, away), 10 * 60 + 1);

    // A loading scene that never moves on is not hidden by legs shorter than its limit.
    WatchedRun loading;
    const auto waiting = [](MonkeyWatch::Frame& f) {
        f.onTarget = false;
        f.passing = true;
    };
    EXPECT_EQ(loading.feed(50 * 60, waiting), -1);
    loading.watch.newTarget();
    EXPECT_EQ(loading.feed(11 * 60, waiting), 10 * 60 + 1) << "counted over both legs";
}

TEST(MonkeyWatchTest, ALoadingSceneIsStuckOnlyOncePastItsTimeInBothClocks) {
    const auto waiting = [](MonkeyWatch::Frame& f) { f.passing = true; };
    // Headless frames outrunning the wall clock: 90 s of app time are 9 s of real time, which the loading
    // scene may take (it waits whole seconds and ads in real time).
    WatchedRun fast;
    fast.wallPerFrame = kFrame / 10;
    EXPECT_EQ(fast.feed(90 * 60, waiting), -1) << fast.failure;
    // A loaded machine falling behind: 40 s of real time are only 20 s of app time.
    WatchedRun slow;
    slow.wallPerFrame = kFrame * 2;
    EXPECT_EQ(slow.feed(20 * 60, waiting), -1) << slow.failure;
    EXPECT_EQ(slow.feed(41 * 60, waiting), 40 * 60 + 1) << "then the app time decides";
}

TEST(MonkeyWatchTest, AGlErrorOrABrokenInvariantInTheLogFailsTheRunOnce) {
    host::LogRecorder log;
    ENGINE_LOG_ERROR("gl", "OpenGL error 0x0502 in Renderer.cpp draw 10");
    MonkeyWatch watch(kFrame);
    watch.startLogAt(log.lineCount());
    std::string failure;
    EXPECT_TRUE(watch.checkLog(log, &failure)) << "what came before the run is not its fault";

    ENGINE_LOG_INFO("bag", "painted");
    EXPECT_TRUE(watch.checkLog(log, &failure)) << failure;
    ENGINE_LOG_ERROR("gl", "OpenGL error 0x0501 in Texture2D.cpp upload 20");
    ENGINE_LOG_ERROR("gl", "OpenGL error 0x0501 in Texture2D.cpp upload 21");
    EXPECT_FALSE(watch.checkLog(log, &failure));
    EXPECT_EQ(failure, "2 log lines hold \"OpenGL error\", the first: gl: OpenGL error 0x0501 in Texture2D.cpp upload 20");
    EXPECT_TRUE(watch.checkLog(log, &failure)) << "each line fails once";

    ENGINE_ASSERT(1 + 1 == 3, "sums hold");
    EXPECT_FALSE(watch.checkLog(log, &failure));
    EXPECT_EQ(failure, "1 log line holds \"Assert failed\", the first: assert: Assert failed: sums hold");
}

TEST(MonkeyRouteTest, LegsAreChosenByNameOrGroupInRouteOrder) {
    auto names = [](const std::string& list, std::string* error) {
        std::vector<MonkeyLeg> legs;
        std::vector<std::string> out;
        if (!MonkeyRoute::select(list, &legs, error)) return std::vector<std::string>{"refused"};
        for (const MonkeyLeg& leg : legs) out.push_back(leg.name);
        return out;
    };
    std::string error;
    EXPECT_EQ(names("", &error).size(), MonkeyRoute::all().size());
    EXPECT_EQ(names("photo,map", &error), (std::vector<std::string>{"map", "photo"}));
    EXPECT_EQ(names("tailor", &error),
              (std::vector<std::string>{"tailor-measure", "tailor-style", "tailor-fabric", "tailor-ironing",
                                        "tailor-cutting", "tailor-sewing", "tailor-decorating"}));
    EXPECT_EQ(names("tailor-sewing,bag,bag", &error), (std::vector<std::string>{"tailor-sewing", "bag"}));
    EXPECT_EQ(names("map,garden", &error), std::vector<std::string>{"refused"});
    EXPECT_EQ(error.rfind("no monkey scene 'garden' (known: map, tailor, tailor-measure,", 0), 0u) << error;
    EXPECT_EQ(names("map,", &error), (std::vector<std::string>{"map"}));

    EXPECT_EQ(MonkeyRoute::stepIndex("TailorScene", "MeasureLayer"), 0);
    EXPECT_EQ(MonkeyRoute::stepIndex("TailorScene", "DecorateLayer"), 6);
    EXPECT_EQ(MonkeyRoute::stepIndex("TailorScene", "BagScene"), -1);
    EXPECT_EQ(MonkeyRoute::stepIndex("BagScene", ""), -1);
}
