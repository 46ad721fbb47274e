/*
 * Turns a stream of seeded numbers into gestures written out frame by frame. next() picks a kind
 * by weight and hands over to that kind's builder, which draws its places and lengths, sizes the
 * frame list and then puts the touches into it. Randomness comes from draw() alone, which moves
 * state_ on, so the number and order of draws are part of the result: one draw more, fewer or
 * earlier changes what a seed plays from there on. The builders only describe input; nothing here
 * touches the app.
 */
#include "MonkeyInput.h"

#include "FingerPath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {
namespace {

using Kind = MonkeyGesture::Kind;
using Phase = MonkeyTouch::Phase;

// How often each gesture comes, in parts of the sum. Target taps lead so the monkey gets deep into a
// screen; back keys and pauses are rare because each leaves the screen or stalls it for a while.
struct Weight {
    Kind kind;
    int parts;
};
// The parts add up to 1000, so 330 reads as 33 percent. next() sums them itself, so a row can
// change alone, but that shifts the share of the others. Row order counts too: moving a row
// changes which kind a drawn number gives.
const Weight kWeights[] = {
    {Kind::TARGET_TAP, 330}, {Kind::TAP, 110},  {Kind::MULTI_TAP, 40}, {Kind::HOLD, 40},
    {Kind::DRAG, 160},       {Kind::PINCH, 50}, {Kind::TURN, 40},      {Kind::RAPID_TAPS, 70},
    {Kind::BACK, 20},        {Kind::PAUSE, 12}, {Kind::WAIT, 128},
};

constexpr double kPi = 3.14159265358979323846;

std::string point(const engine::Vec2& p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f,%.0f)", p.x, p.y);
    return text;
}

std::string seconds(int frames, double interval) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", frames * interval);
    return text;
}

// A point outside is moved to the nearest edge, each axis for itself: with a screen from 0 to 640,
// x = -15 becomes 0 and y stays as it is.
engine::Vec2 clampTo(const engine::Rect& screen, engine::Vec2 p) {
    p.x = std::min(std::max(p.x, screen.getMinX()), screen.getMaxX());
    p.y = std::min(std::max(p.y, screen.getMinY()), screen.getMaxY());
    return p;
}

MonkeyTouch touch(Phase phase, int finger, const engine::Vec2& at) {
    MonkeyTouch t;
    t.phase = phase;
    t.finger = finger;
    t.at = at;
    return t;
}

} // namespace

const char* MonkeyGesture::kindName(Kind kind) {
    switch (kind) {
        case Kind::TAP: return "tap";
        case Kind::TARGET_TAP: return "target-tap";
        case Kind::MULTI_TAP: return "multi-tap";
        case Kind::HOLD: return "hold";
        case Kind::DRAG: return "drag";
        case Kind::PINCH: return "pinch";
        case Kind::TURN: return "turn";
        case Kind::RAPID_TAPS: return "rapid-taps";
        case Kind::BACK: return "back";
        case Kind::PAUSE: return "pause";
        case Kind::WAIT: return "wait";
    }
    // Only a value outside the enum gets here; the switch has no default, so a compiler that
    // checks enum switches can point out a kind without a name.
    return "?";
}

MonkeyInput::MonkeyInput(std::uint64_t seed) : state_(seed) {}

// splitmix64: small, fast and the same everywhere.
std::uint64_t MonkeyInput::draw() {
    // The state moves by a fixed odd step and wraps around, so it passes through all 64-bit values
    // before it repeats, and a seed of 0 works like another. The lines below only mix a copy and
    // never feed back into the state.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double MonkeyInput::uniform(double low, double high) {
    // The top 53 bits, as many as a double holds exactly, are divided by 2 to the 53rd, so unit
    // can be 0 but never reaches 1.
    const double unit = static_cast<double>(draw() >> 11) * (1.0 / 9007199254740992.0);
    return low + (high - low) * unit;
}

int MonkeyInput::between(int low, int high) {
    // The + 1 makes high reachable: between(2, 5) has a span of 4, and a draw of 11 leaves 3,
    // which gives 5. Needs high >= low; with high one below low the span would be 0 and the
    // remainder undefined.
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(draw() % span);
}

bool MonkeyInput::chance(double probability) {
    // Since the number drawn stays below 1, a probability of 1 always succeeds and 0 never does.
    // One draw is spent either way.
    return uniform(0.0, 1.0) < probability;
}

engine::Vec2 MonkeyInput::anywhere(const MonkeyView& view) {
    // x and y are drawn in statements of their own because C++ leaves the order of call arguments
    // open; drawn inside the constructor call they could swap between compilers.
    const float x = static_cast<float>(uniform(view.screen.getMinX(), view.screen.getMaxX()));
    const float y = static_cast<float>(uniform(view.screen.getMinY(), view.screen.getMaxY()));
    return engine::Vec2(x, y);
}

engine::Vec2 MonkeyInput::somewhere(const MonkeyView& view, double targetChance) {
    bool hit = false;
    // The chance is drawn even when there are no targets. After it a target costs one draw and a
    // free point two, so the views shape the stream as well as the seed does.
    return chance(targetChance) ? targetOrAnywhere(view, &hit) : anywhere(view);
}

engine::Vec2 MonkeyInput::targetOrAnywhere(const MonkeyView& view, bool* onTarget) {
    *onTarget = !view.targets.empty();
    // Must come before the pick: with no targets the range would be 0 to -1, which between() can't
    // take.
    if (view.targets.empty()) return anywhere(view);
    return view.targets[static_cast<std::size_t>(between(0, static_cast<int>(view.targets.size()) - 1))];
}

int MonkeyInput::framesFor(double time, const MonkeyView& view) const {
    const double interval = view.frameInterval > 0.0 ? view.frameInterval : 1.0 / 60.0;
    // Rounds to the nearest frame but never below one: at 60 frames a second 0.3 s gives 18
    // frames, and 0 s gives 1. Builders count on that minimum when they take the last frame of a
    // list.
    return std::max(1, static_cast<int>(std::lround(time / interval)));
}

MonkeyGesture MonkeyInput::next(const MonkeyView& view) {
    int sum = 0;
    for (const Weight& w : kWeights) sum += w.parts;
    // Walks down the table taking off each row's parts: a pick of 400 is past the 330 of the first
    // row, leaves 70, and 70 is below 110, so it is a plain tap. The pick is below the sum, so
    // some row always matches.
    int pick = between(0, sum - 1);
    Kind kind = Kind::WAIT;
    for (const Weight& w : kWeights) {
        if (pick < w.parts) {
            kind = w.kind;
            break;
        }
        pick -= w.parts;
    }
    switch (kind) {
        case Kind::TARGET_TAP: return tap(view, true);
        case Kind::TAP: return tap(view, false);
        case Kind::MULTI_TAP: return multiTap(view);
        case Kind::HOLD: return hold(view);
        case Kind::DRAG: return drag(view);
        case Kind::PINCH: return fingers(view, false);
        case Kind::TURN: return fingers(view, true);
        case Kind::RAPID_TAPS: return rapidTaps(view);
        case Kind::BACK: return backKeys(view);
        case Kind::PAUSE: return pause(view);
        case Kind::WAIT: return wait(view);
    }
    return wait(view);
}

MonkeyGesture MonkeyInput::tap(const MonkeyView& view, bool onTarget) {
    MonkeyGesture g;
    bool hit = false;
    const engine::Vec2 at = onTarget ? targetOrAnywhere(view, &hit) : anywhere(view);
    // The kind follows what was hit, not what was asked for: a target tap on a screen without
    // targets is reported as a plain tap.
    g.kind = hit ? Kind::TARGET_TAP : Kind::TAP;
    g.frames.resize(2);
    g.frames[0].touches.push_back(touch(Phase::BEGAN, 1, at));
    g.frames[1].touches.push_back(touch(Phase::ENDED, 1, at));
    g.description = std::string(MonkeyGesture::kindName(g.kind)) + " " + point(at);
    return g;
}

void MonkeyInput::interrupt(MonkeyGesture* g, const MonkeyView& view) {
    // Expects a finished gesture of finger 1 whose first frame holds its touch. Below three frames
    // there is none between the first and the last, and the range drawn next would be empty; the
    // size is tested first, so such a gesture spends no draw.
    if (g->frames.size() < 3 || !chance(0.12)) return;
    // Somewhere between the finger down and its lifting.
    const std::size_t at = static_cast<std::size_t>(between(1, static_cast<int>(g->frames.size()) - 2));
    const int how = between(0, 2);
    if (how == 0) {
        g->frames[at].back = true;
        g->description += ", back key on the way";
    } else if (how == 1) {
        // The system takes the touch: cancelled where the finger last was, the rest of the gesture idle.
        engine::Vec2 last = g->frames.front().touches.front().at;
        // Frames without touches are normal while a finger rests, as in hold(), so the place is
        // the latest one found before the cut, not that of the frame just before it.
        for (std::size_t i = 0; i < at; ++i) {
            for (const MonkeyTouch& t : g->frames[i].touches) last = t.at;
        }
        // Clears the later moves and the lifting too, so the finger ends once, by the cancel. The
        // frames themselves stay, and the gesture keeps its length.
        for (std::size_t i = at; i < g->frames.size(); ++i) g->frames[i].touches.clear();
        g->frames[at].touches.push_back(touch(Phase::CANCELLED, 1, last));
        g->description += ", cancelled on the way";
    } else {
        const int away = framesFor(uniform(0.05, 1.0), view);
        MonkeyFrame leave;
        leave.pause = true;
        // Never empty, as framesFor() gives at least 1, so back() is valid. With away = 3 the gap
        // becomes four frames: pause, two idle ones, resume. It goes in before frame at, and the
        // rest of the gesture follows behind it.
        std::vector<MonkeyFrame> gap(static_cast<std::size_t>(away));
        gap.back().resume = true;
        gap.insert(gap.begin(), leave);
        g->frames.insert(g->frames.begin() + static_cast<long>(at), gap.begin(), gap.end());
        g->description += ", paused on the way (the fingers are cancelled)";
    }
}

MonkeyGesture MonkeyInput::multiTap(const MonkeyView& view) {
    // Several fingers on several things at once: two buttons pressed together, a button and the screen.
    MonkeyGesture g;
    g.kind = Kind::MULTI_TAP;
    const int count = chance(0.7) ? 2 : 3;
    const bool together = chance(0.5);
    const int held = framesFor(uniform(0.0, 0.3), view);
    // Together, all fingers land in frame 0 and lift held frames later. One after another, three
    // fingers with held = 5 take 8 frames: they land in frames 0, 1 and 2 and all lift in frame 7,
    // so the last one down still rests for the full 5.
    g.frames.resize(static_cast<std::size_t>(held) + static_cast<std::size_t>(together ? 1 : count));
    g.description = "multi-tap";
    for (int finger = 1; finger <= count; ++finger) {
        const engine::Vec2 at = somewhere(view, 0.8);
        const std::size_t down = together ? 0 : static_cast<std::size_t>(finger - 1);
        g.frames[down].touches.push_back(touch(Phase::BEGAN, finger, at));
        g.frames.back().touches.push_back(touch(Phase::ENDED, finger, at));
        g.description += " " + point(at);
    }
    if (!together) g.description += " (one after another)";
    return g;
}

MonkeyGesture MonkeyInput::hold(const MonkeyView& view) {
    MonkeyGesture g;
    g.kind = Kind::HOLD;
    const engine::Vec2 at = somewhere(view, 0.5);
    const int held = framesFor(uniform(0.4, 2.0), view);
    // One more than held, so that the lift comes held frames after the touch: 0.5 s at 60 frames a
    // second is 30, in frames 0 to 30. The frames between stay empty, which leaves the finger
    // where it is.
    g.frames.resize(static_cast<std::size_t>(held) + 1);
    g.frames.front().touches.push_back(touch(Phase::BEGAN, 1, at));
    g.frames.back().touches.push_back(touch(Phase::ENDED, 1, at));
    g.description = "hold " + point(at) + " for " + seconds(held, view.frameInterval);
    interrupt(&g, view);
    return g;
}

MonkeyGesture MonkeyInput::drag(const MonkeyView& view) {
    MonkeyGesture g;
    g.kind = Kind::DRAG;
    std::vector<engine::Vec2> path{somewhere(view, 0.5)};
    // Mostly one straight stroke; sometimes a scribble through a few points, as a child paints.
    const int legs = chance(0.7) ? 1 : between(2, 5);
    for (int i = 0; i < legs; ++i) path.push_back(anywhere(view));
    // The time drawn is for one leg, so a scribble takes longer in all instead of moving faster.
    const int moves = framesFor(uniform(0.08, 0.6) * legs, view);
    g.frames.resize(static_cast<std::size_t>(moves) + 2);
    g.frames.front().touches.push_back(touch(Phase::BEGAN, 1, path.front()));
    // There must be no more steps than moves: they fill the frames from 1 on, and the last frame
    // is kept for the lift. With 20 moves there are 22 frames, steps in 1 to 20 and the lift in
    // 21.
    const std::vector<engine::Vec2> steps = walkEvenly(path, moves);
    for (std::size_t i = 0; i < steps.size(); ++i) g.frames[i + 1].touches.push_back(touch(Phase::MOVED, 1, steps[i]));
    g.frames.back().touches.push_back(touch(Phase::ENDED, 1, path.back()));
    g.description = "drag " + point(path.front()) + (legs > 1 ? " through " + std::to_string(legs - 1) + " points" : "") +
                    " to " + point(path.back()) + " over " + seconds(moves, view.frameInterval);
    interrupt(&g, view);
    return g;
}

MonkeyGesture MonkeyInput::fingers(const MonkeyView& view, bool turn) {
    MonkeyGesture g;
    g.kind = turn ? Kind::TURN : Kind::PINCH;
    const int count = chance(0.7) ? 2 : 3;
    const engine::Vec2 centre = somewhere(view, 0.5);
    const double from = uniform(20.0, 220.0);
    // A turn keeps its radius and sweeps at least 0.3 rad either way; a pinch draws a second
    // radius and twists by no more than 0.2 rad.
    const double to = turn ? from : uniform(20.0, 220.0);
    const double startAngle = uniform(0.0, 2.0 * kPi);
    const double turnBy = turn ? (chance(0.5) ? 1.0 : -1.0) * uniform(0.3, 2.5) : uniform(-0.2, 0.2);
    const int moves = framesFor(uniform(0.15, 1.0), view);
    // Fingers seldom land or lift together: each may come a frame after the one before.
    const bool staggered = chance(0.5);

    // Spreads the fingers evenly around the centre, two of them half a circle apart, three a
    // third. A pinch from 150 to 40 has a radius of 95 halfway. It draws nothing, so asking again
    // with progress 1.0 gives the lift the very place of the last move.
    auto fingerAt = [&](int finger, double progress) {
        const double radius = from + (to - from) * progress;
        const double angle = startAngle + turnBy * progress + 2.0 * kPi * (finger - 1) / count;
        return clampTo(view.screen, centre + engine::Vec2(static_cast<float>(radius * std::cos(angle)),
                                                         static_cast<float>(radius * std::sin(angle))));
    };

    const int lag = staggered ? count - 1 : 0;
    // Room for the landings, the moves and the lifts. Three staggered fingers with 10 moves have a
    // lag of 2 and 16 frames: landing in 0 to 2, moving in 3 to 12, lifting in 13 to 15. The moves
    // thus start only when all fingers are down.
    g.frames.resize(static_cast<std::size_t>(lag + moves + lag) + 2);
    for (int finger = 1; finger <= count; ++finger) {
        const int down = staggered ? finger - 1 : 0;
        g.frames[static_cast<std::size_t>(down)].touches.push_back(touch(Phase::BEGAN, finger, fingerAt(finger, 0.0)));
    }
    for (int i = 1; i <= moves; ++i) {
        const double progress = static_cast<double>(i) / moves;
        MonkeyFrame& frame = g.frames[static_cast<std::size_t>(lag + i)];
        for (int finger = 1; finger <= count; ++finger) {
            frame.touches.push_back(touch(Phase::MOVED, finger, fingerAt(finger, progress)));
        }
    }
    for (int finger = 1; finger <= count; ++finger) {
        const int up = lag + moves + 1 + (staggered ? finger - 1 : 0);
        g.frames[static_cast<std::size_t>(up)].touches.push_back(touch(Phase::ENDED, finger, fingerAt(finger, 1.0)));
    }
    char text[160];
    if (turn) {
        std::snprintf(text, sizeof text, "turn %d fingers at %s radius %.0f by %.2f rad over %s", count,
                      point(centre).c_str(), from, turnBy, seconds(moves, view.frameInterval).c_str());
    } else {
        std::snprintf(text, sizeof text, "pinch %d fingers at %s %.0f->%.0f over %s", count, point(centre).c_str(),
                      from, to, seconds(moves, view.frameInterval).c_str());
    }
    g.description = text;
    // Not passed through interrupt(), which cancels finger 1 alone and would leave the others
    // down.
    return g;
}

MonkeyGesture MonkeyInput::rapidTaps(const MonkeyView& view) {
    MonkeyGesture g;
    g.kind = Kind::RAPID_TAPS;
    const engine::Vec2 at = somewhere(view, 0.6);
    const int taps = between(3, 8);
    // Down and up in one frame, or a frame apart: both are faster than a button's guard.
    const bool sameFrame = chance(0.5);
    for (int i = 0; i < taps; ++i) {
        MonkeyFrame down;
        down.touches.push_back(touch(Phase::BEGAN, 1, at));
        if (sameFrame) {
            // The order in the list matters: the same finger number serves for each tap, so it has
            // to be lifted before the next one begins. Five taps take 5 frames this way and 10 the
            // other.
            down.touches.push_back(touch(Phase::ENDED, 1, at));
            g.frames.push_back(down);
        } else {
            MonkeyFrame up;
            up.touches.push_back(touch(Phase::ENDED, 1, at));
            g.frames.push_back(down);
            g.frames.push_back(up);
        }
    }
    g.description = "rapid-taps " + std::to_string(taps) + " at " + point(at) + (sameFrame ? " (down and up together)" : "");
    return g;
}

MonkeyGesture MonkeyInput::backKeys(const MonkeyView& view) {
    MonkeyGesture g;
    g.kind = Kind::BACK;
    const int presses = chance(0.7) ? 1 : between(2, 3);
    for (int i = 0; i < presses; ++i) {
        MonkeyFrame press;
        press.back = true;
        g.frames.push_back(press);
    }
    // Resizing adds idle frames behind the presses, which come in successive frames, so the app
    // has 0.1 to 0.8 s to react before the next gesture.
    g.frames.resize(g.frames.size() + static_cast<std::size_t>(framesFor(uniform(0.1, 0.8), view)));
    g.description = "back x" + std::to_string(presses);
    return g;
}

MonkeyGesture MonkeyInput::pause(const MonkeyView& view) {
    MonkeyGesture g;
    g.kind = Kind::PAUSE;
    const int away = framesFor(uniform(0.05, 1.5), view);
    // The two extra frames carry the pause and the resume, with away idle ones between: 30 away
    // makes 32 frames.
    g.frames.resize(static_cast<std::size_t>(away) + 2);
    g.frames.front().pause = true;
    g.frames.back().resume = true;
    g.description = "pause for " + seconds(away, view.frameInterval);
    return g;
}

MonkeyGesture MonkeyInput::wait(const MonkeyView& view) {
    MonkeyGesture g;
    g.kind = Kind::WAIT;
    const int frames = framesFor(uniform(0.05, 1.2), view);
    // At least one empty frame, so even the shortest wait lets the app run on.
    g.frames.resize(static_cast<std::size_t>(frames));
    g.description = "wait " + seconds(frames, view.frameInterval);
    return g;
}

} // namespace host
