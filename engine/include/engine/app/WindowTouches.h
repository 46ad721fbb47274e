#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Vec2.h"
#include "engine/scene/TouchInput.h"

namespace engine {

class EventDispatcher;

/// The fingers of a desktop window: a touch screen's own fingers, and the mouse standing in for fingers the
/// way phone emulators do it, all as engine touches.
///
/// Points come in window units (origin top-left, y down) and reach the touch listeners as design points
/// through `toDesign`. Every finger held gets its own engine id, the lowest one free when it went down (as a
/// phone numbers its pointers), so touch-screen fingers and the mouse's fingers never share an id.
///
/// The mouse: the left button is one finger. A press with `mirrored` (Ctrl held) is two fingers, the pointer
/// and its mirror image about the press point, so dragging towards the press point pinches, away from it
/// spreads and around it turns. Both go down together once the pointer has left kMirrorDeadZone around the
/// press point: two fingers on one point have no distance or angle to measure a pinch from. Released inside
/// that zone, the press is one finger's tap at the press point. A wheel step is a short pinch of two fingers
/// about the pointer: down kWheelRadius either side of it, spread or closed by kWheelStepFactor per step in
/// kWheelMoves moves, and lifted, all at once.
class WindowTouches {
public:
    /// A window point to design points.
    using ToDesign = std::function<Vec2(float x, float y)>;

    /// How far (window units) the pointer leaves a mirrored press point before both fingers go down.
    static constexpr float kMirrorDeadZone = 16.0f;
    /// Distance of each wheel finger from the pointer when it goes down, in window units.
    static constexpr float kWheelRadius = 24.0f;
    /// One wheel step away from the user multiplies the fingers' distance by this; towards divides by it.
    static constexpr float kWheelStepFactor = 1.1f;
    static constexpr int kWheelMoves = 4;
    /// Steps beyond this in one wheel event count as this many.
    static constexpr float kWheelMostSteps = 5.0f;

    WindowTouches(EventDispatcher* dispatcher, ToDesign toDesign);

    /// Touch-screen fingers, named by their device and the device's finger id. A down for a finger already
    /// held starts it afresh; moves and ups of fingers not held are ignored.
    void fingerDown(int64_t device, int64_t finger, float x, float y);
    void fingerMoved(int64_t device, int64_t finger, float x, float y);
    void fingerUp(int64_t device, int64_t finger, float x, float y);

    /// The left button. A second down while it is held is ignored.
    void mouseDown(float x, float y, bool mirrored);
    /// The pointer moved; only matters while the button is held.
    void mouseMoved(float x, float y);
    void mouseUp(float x, float y);
    bool isMouseDown() const { return mouse_.down; }

    /// A wheel pinch about (x, y): `steps` > 0 (away from the user) spreads the fingers, < 0 closes them,
    /// 0 does nothing.
    void wheel(float x, float y, float steps);

    /// Cancels every finger held, of the touch screen and of the mouse.
    void cancelAll();
    std::size_t activeTouchCount() const { return input_.activeTouchCount(); }

private:
    struct Mouse {
        bool down = false;
        bool mirrored = false;
        // A mirrored press whose two fingers are down; before that no finger is down at all.
        bool pairDown = false;
        Vec2 pressAt;
        int id = -1;
        int mirrorId = -1;
    };

    enum class Phase { BEGAN, MOVED, ENDED };
    /// One finger of a batch: its engine id and where it is, in window units.
    using Finger = std::pair<int, Vec2>;

    int takeId();
    void giveBack(int id);
    /// Dispatches one event for all of `fingers`.
    void send(Phase phase, std::initializer_list<Finger> fingers);
    /// The fingers of `mouse` for the pointer at `at`: the pointer, and its mirror image when there are two.
    void sendMouse(Phase phase, const Mouse& mouse, const Vec2& at);

    TouchInput input_;
    ToDesign toDesign_;
    std::set<int> idsInUse_;
    std::map<std::pair<int64_t, int64_t>, int> fingers_;
    Mouse mouse_;
};

} // namespace engine
