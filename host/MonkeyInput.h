#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace host {

/// One finger's part in a frame of a monkey gesture; fingers are numbered from 1 within the gesture.
struct MonkeyTouch {
    enum class Phase { BEGAN, MOVED, ENDED, CANCELLED };
    Phase phase = Phase::BEGAN;
    int finger = 1;
    engine::Vec2 at;
};

/// What the monkey does before one frame: the app goes to the background or comes back, the back key is
/// pressed, then the touches, in that order. A frame with nothing in it lets time pass.
struct MonkeyFrame {
    bool pause = false;
    bool resume = false;
    bool back = false;
    std::vector<MonkeyTouch> touches;
};

/// A gesture, frame by frame. Every finger that goes down in it is lifted or cancelled in it (a pause on the
/// way cancels every finger), and a pause is resumed.
struct MonkeyGesture {
    enum class Kind { TAP, TARGET_TAP, MULTI_TAP, HOLD, DRAG, PINCH, TURN, RAPID_TAPS, BACK, PAUSE, WAIT };
    Kind kind = Kind::WAIT;
    std::vector<MonkeyFrame> frames;
    /// One line a person can read, for example "pinch 3 fingers at (320,480) 150->40 over 0.40 s".
    std::string description;

    static const char* kindName(Kind kind);
};

/// What the monkey sees when it picks a gesture.
struct MonkeyView {
    /// Where a finger can land, in design points.
    engine::Rect screen;
    /// The centres of things that answer touches (buttons, hot spots, listening nodes), front-most first.
    std::vector<engine::Vec2> targets;
    double frameInterval = 1.0 / 60.0;
};

/// The monkey's seeded choice of input: the same seed and the same views give the same gestures, on every
/// machine (the generator and every draw from it are its own, not the standard library's).
class MonkeyInput {
public:
    explicit MonkeyInput(std::uint64_t seed);

    /// The next gesture for `view`. About a third of them tap the centre of one of its targets; two or
    /// three fingers may tap several at once; holds, drags, pinches and turns may start on one too.
    MonkeyGesture next(const MonkeyView& view);

private:
    std::uint64_t draw();
    /// A number in [low, high).
    double uniform(double low, double high);
    /// A whole number in [low, high].
    int between(int low, int high);
    bool chance(double probability);

    engine::Vec2 anywhere(const MonkeyView& view);
    /// A target's centre with the given chance (when there is one), else anywhere.
    engine::Vec2 somewhere(const MonkeyView& view, double targetChance);
    /// A target's centre, or anywhere when there is none.
    engine::Vec2 targetOrAnywhere(const MonkeyView& view, bool* onTarget);
    int framesFor(double seconds, const MonkeyView& view) const;

    MonkeyGesture tap(const MonkeyView& view, bool onTarget);
    /// Now and then the back key, a trip to the background or the system taking the touch (cancelled) in
    /// the middle of a one-finger gesture.
    void interrupt(MonkeyGesture* g, const MonkeyView& view);
    MonkeyGesture multiTap(const MonkeyView& view);
    MonkeyGesture hold(const MonkeyView& view);
    MonkeyGesture drag(const MonkeyView& view);
    MonkeyGesture fingers(const MonkeyView& view, bool turn);
    MonkeyGesture rapidTaps(const MonkeyView& view);
    MonkeyGesture backKeys(const MonkeyView& view);
    MonkeyGesture pause(const MonkeyView& view);
    MonkeyGesture wait(const MonkeyView& view);

    std::uint64_t state_;
};

} // namespace host
