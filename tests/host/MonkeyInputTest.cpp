// The monkey's seeded choice of gestures: the same seed gives the same input, every gesture is one a
// device could send (fingers down before they move, all lifted, a pause always resumed, on the screen), and
// target taps land on a target's centre.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "MonkeyInput.h"

using host::MonkeyFrame;
using host::MonkeyGesture;
using host::MonkeyInput;
using host::MonkeyTouch;
using host::MonkeyView;
using Kind = MonkeyGesture::Kind;
using Phase = MonkeyTouch::Phase;

namespace {

MonkeyView viewWith(std::vector<engine::Vec2> targets) {
    MonkeyView view;
    view.screen = engine::Rect(0, 0, 640, 960);
    view.targets = std::move(targets);
    return view;
}

// Everything a gesture does, written out, so two runs can be compared whole.
std::string spelled(const MonkeyGesture& g) {
    std::string out = g.description + ":";
    for (const MonkeyFrame& f : g.frames) {
        out += f.pause ? " P" : "";
        out += f.resume ? " R" : "";
        out += f.back ? " B" : "";
        for (const MonkeyTouch& t : f.touches) {
            // A touch is written as phase/finger@x,y. Positions are printed with six decimals, so
            // a smaller difference would not show in the comparison.
            out += " " + std::to_string(static_cast<int>(t.phase)) + "/" + std::to_string(t.finger) + "@" +
                   std::to_string(t.at.x) + "," + std::to_string(t.at.y);
        }
        // The bar closes every frame, even an empty one, so two gestures with the same touches but
        // different waits are spelled differently.
        out += " |";
    }
    return out;
}

std::vector<std::string> play(std::uint64_t seed, int count, const MonkeyView& view) {
    // Each call builds its own generator, so nothing but the seed, the count and the view can
    // influence the result.
    MonkeyInput input(seed);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(spelled(input.next(view)));
    return out;
}

} // namespace

TEST(MonkeyInputTest, TheSameSeedPlaysTheSameInputAndAnotherSeedDoesNot) {
    const MonkeyView view = viewWith({{100, 200}, {320, 480}, {600, 900}});
    const std::vector<std::string> first = play(42, 400, view);
    EXPECT_EQ(play(42, 400, view), first);
    const std::vector<std::string> other = play(43, 400, view);
    // Gestures are compared place by place. A few may match by chance, so up to 39 of the 400 are
    // allowed to.
    int same = 0;
    for (std::size_t i = 0; i < first.size(); ++i) same += first[i] == other[i] ? 1 : 0;
    EXPECT_LT(same, 40) << "another seed, other gestures";

    // What a gesture may aim at is part of the input: other targets, other gestures.
    EXPECT_NE(play(42, 400, viewWith({{101, 200}, {320, 480}, {600, 900}})), first);
}

TEST(MonkeyInputTest, EveryGestureIsOneADeviceCouldSend) {
    // Two of the targets lie 5 points from opposite corners, where a gesture spreading out around
    // its target would soon leave the screen.
    const std::vector<engine::Vec2> targets = {{5, 5}, {320, 480}, {635, 955}};
    MonkeyInput input(7);
    std::map<Kind, int> kinds;
    std::map<Kind, std::set<int>> fingerCounts;
    int interrupted = 0;
    std::set<std::string> ways;
    for (int i = 0; i < 3000; ++i) {
        // Every fifth view has no targets, which also exercises the choice of gestures when there
        // is nothing to aim at.
        const MonkeyView view = viewWith(i % 5 == 0 ? std::vector<engine::Vec2>{} : targets);
        const MonkeyGesture g = input.next(view);
        SCOPED_TRACE(g.description);
        ++kinds[g.kind];
        ASSERT_FALSE(g.frames.empty());
        // Both records start empty for each gesture, so a gesture cannot rely on a finger left
        // down by the one before. Lifted fingers stay in used, which counts how many took part.
        std::map<int, bool> down; // finger -> held
        std::set<int> used;
        bool paused = false;
        for (const MonkeyFrame& f : g.frames) {
            // The flags are applied before the touches are looked at, so a frame that resumes may
            // carry touches of its own, but a frame that pauses may not.
            if (f.pause) paused = true;
            if (f.resume) paused = false;
            EXPECT_FALSE(paused && (f.back || !f.touches.empty())) << "nothing is touched in the background";
            for (const MonkeyTouch& t : f.touches) {
                EXPECT_TRUE(view.screen.containsPoint(t.at)) << t.at.x << "," << t.at.y;
                used.insert(t.finger);
                switch (t.phase) {
                    case Phase::BEGAN:
                        // Looking up a finger for the first time inserts false, so an unseen
                        // finger counts as up.
                        EXPECT_FALSE(down[t.finger]) << "finger " << t.finger << " is already down";
                        down[t.finger] = true;
                        break;
                    case Phase::MOVED:
                    case Phase::ENDED:
                    case Phase::CANCELLED:
                        EXPECT_TRUE(down[t.finger]) << "finger " << t.finger << " is not down";
                        // Only a move keeps the finger held; an end or a cancel lifts it, and
                        // anything but a new press after that fails.
                        down[t.finger] = t.phase == Phase::MOVED;
                        break;
                }
            }
        }
        EXPECT_FALSE(paused) << "a pause is always resumed";
        // A drag or hold that is cut short keeps its kind, so the description is where the test
        // can tell it was interrupted.
        const bool midway = g.description.find("on the way") != std::string::npos;
        interrupted += midway ? 1 : 0;
        EXPECT_TRUE(!midway || g.kind == Kind::DRAG || g.kind == Kind::HOLD);
        for (const char* how : {"back key on the way", "cancelled on the way", "paused on the way"}) {
            if (g.description.find(how) != std::string::npos) ways.insert(how);
        }
        for (const auto& [finger, held] : down) EXPECT_FALSE(held) << "finger " << finger << " stays down";
        // Only these kinds use several fingers, and the number of distinct fingers in each gesture
        // is collected to be compared after the loop.
        if (g.kind == Kind::PINCH || g.kind == Kind::TURN || g.kind == Kind::MULTI_TAP) {
            fingerCounts[g.kind].insert(static_cast<int>(used.size()));
        }
        if (g.kind == Kind::TARGET_TAP) {
            ASSERT_FALSE(view.targets.empty()) << "no target tap without targets";
            // A target tap has to touch in its very first frame, since front() on an empty list is
            // undefined. The positions are compared exactly, without tolerance.
            const engine::Vec2 at = g.frames.front().touches.front().at;
            EXPECT_TRUE(at == targets[0] || at == targets[1] || at == targets[2]) << "a target's very centre";
        }
    }
    for (Kind kind : {Kind::TAP, Kind::TARGET_TAP, Kind::MULTI_TAP, Kind::HOLD, Kind::DRAG, Kind::PINCH, Kind::TURN,
                      Kind::RAPID_TAPS, Kind::BACK, Kind::PAUSE, Kind::WAIT}) {
        // Looking up a kind that did not occur gives 0, so a missing kind fails here like a rare
        // one.
        EXPECT_GT(kinds[kind], 10) << MonkeyGesture::kindName(kind);
    }
    EXPECT_GT(interrupted, 20) << "drags and holds are cut into now and then";
    EXPECT_EQ(ways.size(), 3u) << "by the back key, the system taking the touch and a pause";
    EXPECT_GT(kinds[Kind::TARGET_TAP], kinds[Kind::TAP]) << "the monkey leans on what answers touches";
    for (Kind kind : {Kind::PINCH, Kind::TURN, Kind::MULTI_TAP}) {
        // The sets must match exactly: across the 3000 gestures both two and three fingers have to
        // turn up for each kind, and no other number.
        EXPECT_EQ(fingerCounts[kind], (std::set<int>{2, 3})) << MonkeyGesture::kindName(kind) << " with two and three fingers";
    }
}

TEST(MonkeyInputTest, GesturesLastTheirTimeInFramesOfTheView) {
    // A pause and a hold last about as long at 30 frames a second as at 60, in half the frames.
    auto framesOf = [](double interval, Kind kind) {
        MonkeyView view = viewWith({});
        view.frameInterval = interval;
        // Both intervals run with the same seed and without targets, so the frame length is the
        // only thing that differs between them.
        MonkeyInput input(3);
        long frames = 0;
        for (int i = 0; i < 2000; ++i) {
            const MonkeyGesture g = input.next(view);
            // Adding up the frames of all gestures of one kind evens out the rounding of each
            // single gesture to whole frames.
            if (g.kind == kind) frames += static_cast<long>(g.frames.size());
        }
        return frames;
    };
    for (Kind kind : {Kind::PAUSE, Kind::HOLD, Kind::WAIT}) {
        SCOPED_TRACE(MonkeyGesture::kindName(kind));
        // One second is 60 frames at the shorter interval and 30 at the longer, hence a ratio of
        // 2. The cast is needed because dividing two longs would drop the fraction and hide a
        // deviation.
        const double ratio = static_cast<double>(framesOf(1.0 / 60, kind)) / framesOf(1.0 / 30, kind);
        EXPECT_NEAR(ratio, 2.0, 0.1);
    }
}
