/*
 * Turns fingers, the mouse and the wheel into one stream of engine touches with small integer ids.
 * Each source takes ids from the shared set idsInUse_, and send() converts the points to design
 * coordinates and passes them on. A mirrored mouse drag and a wheel turn each act as two fingers,
 * so they produce pinch gestures. An id goes back to the set only after its end has been sent, so
 * a listener that starts a touch meanwhile gets another one.
 */
#include "engine/app/WindowTouches.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

WindowTouches::WindowTouches(EventDispatcher* dispatcher, ToDesign toDesign)
    : input_(dispatcher), toDesign_(std::move(toDesign)) {}

// Gives out the lowest free id: with 0 and 2 in use the next is 1.
int WindowTouches::takeId() {
    int id = 0;
    while (idsInUse_.count(id) != 0) ++id;
    idsInUse_.insert(id);
    return id;
}

void WindowTouches::giveBack(int id) {
    idsInUse_.erase(id);
}

void WindowTouches::send(Phase phase, std::initializer_list<Finger> fingers) {
    std::vector<int> ids;
    std::vector<Vec2> points;
    for (const Finger& finger : fingers) {
        ids.push_back(finger.first);
        points.push_back(toDesign_ ? toDesign_(finger.second.x, finger.second.y) : finger.second);
    }
    const int count = static_cast<int>(ids.size());
    switch (phase) {
        case Phase::BEGAN:
            input_.touchesBegan(count, ids.data(), points.data());
            break;
        case Phase::MOVED:
            input_.touchesMoved(count, ids.data(), points.data());
            break;
        case Phase::ENDED:
            input_.touchesEnded(count, ids.data(), points.data());
            break;
    }
}

void WindowTouches::fingerDown(int64_t device, int64_t finger, float x, float y) {
    auto held = fingers_.find({device, finger});
    // A finger that goes down again keeps its id; the touch input cancels the stale touch.
    const int id = held != fingers_.end() ? held->second : takeId();
    fingers_[{device, finger}] = id;
    send(Phase::BEGAN, {{id, Vec2(x, y)}});
}

// A move without a known press, such as one after cancelAll(), is ignored.
void WindowTouches::fingerMoved(int64_t device, int64_t finger, float x, float y) {
    auto held = fingers_.find({device, finger});
    if (held != fingers_.end()) send(Phase::MOVED, {{held->second, Vec2(x, y)}});
}

void WindowTouches::fingerUp(int64_t device, int64_t finger, float x, float y) {
    auto held = fingers_.find({device, finger});
    if (held == fingers_.end()) return;
    const int id = held->second;
    fingers_.erase(held);
    send(Phase::ENDED, {{id, Vec2(x, y)}});
    giveBack(id);
}

// The second finger is the pointer mirrored through the press point: pressed at (100, 100) and now
// at (130, 100), it lies at (70, 100).
void WindowTouches::sendMouse(Phase phase, const Mouse& mouse, const Vec2& at) {
    if (mouse.mirrored) {
        send(phase, {{mouse.id, at}, {mouse.mirrorId, mouse.pressAt * 2.0f - at}});
    } else {
        send(phase, {{mouse.id, at}});
    }
}

void WindowTouches::mouseDown(float x, float y, bool mirrored) {
    if (mouse_.down) return;
    mouse_ = Mouse();
    mouse_.down = true;
    mouse_.mirrored = mirrored;
    mouse_.pressAt = Vec2(x, y);
    if (mirrored) return; // the pair goes down once the pointer has left the press point
    mouse_.id = takeId();
    sendMouse(Phase::BEGAN, mouse_, mouse_.pressAt);
}

void WindowTouches::mouseMoved(float x, float y) {
    if (!mouse_.down) return;
    const Vec2 at(x, y);
    if (!mouse_.mirrored || mouse_.pairDown) {
        sendMouse(Phase::MOVED, mouse_, at);
        return;
    }
    // At the press point both fingers would coincide and a pinch would start from a distance of
    // zero, so the pair waits until the pointer has moved far enough.
    if (at.distance(mouse_.pressAt) < kMirrorDeadZone) return;
    mouse_.id = takeId();
    mouse_.mirrorId = takeId();
    mouse_.pairDown = true;
    sendMouse(Phase::BEGAN, mouse_, at);
}

void WindowTouches::mouseUp(float x, float y) {
    if (!mouse_.down) return;
    // Released before the listeners hear of it, so one that presses again starts a new gesture.
    const Mouse mouse = mouse_;
    mouse_ = Mouse();
    if (mouse.mirrored && !mouse.pairDown) {
        // Never left the press point: a plain tap there.
        const int id = takeId();
        send(Phase::BEGAN, {{id, mouse.pressAt}});
        send(Phase::ENDED, {{id, mouse.pressAt}});
        giveBack(id);
        return;
    }
    sendMouse(Phase::ENDED, mouse, Vec2(x, y));
    giveBack(mouse.id);
    if (mouse.mirrored) giveBack(mouse.mirrorId);
}

// Plays a whole pinch in one call: two fingers go down either side of the pointer, move in
// kWheelMoves stages and lift. The spread is multiplied by kWheelStepFactor once per step, so
// equal and opposite turns cancel out. With a factor of 1.2, two steps would end at 1.44 times the
// first radius. Zero and non-finite steps are dropped, and large ones are clamped.
void WindowTouches::wheel(float x, float y, float steps) {
    if (steps == 0.0f || !std::isfinite(steps)) return;
    steps = std::max(-kWheelMostSteps, std::min(kWheelMostSteps, steps));
    const Vec2 centre(x, y);
    const int left = takeId();
    const int right = takeId();
    auto apart = [&](float radius) {
        return std::make_pair(centre - Vec2(radius, 0.0f), centre + Vec2(radius, 0.0f));
    };
    auto at = apart(kWheelRadius);
    send(Phase::BEGAN, {{left, at.first}, {right, at.second}});
    for (int move = 1; move <= kWheelMoves; ++move) {
        const float share = static_cast<float>(move) / static_cast<float>(kWheelMoves);
        at = apart(kWheelRadius * std::pow(kWheelStepFactor, steps * share));
        send(Phase::MOVED, {{left, at.first}, {right, at.second}});
    }
    send(Phase::ENDED, {{left, at.first}, {right, at.second}});
    giveBack(left);
    giveBack(right);
}

// The local records are emptied before the input is told, so a listener that reacts with a new
// press starts from a clean state.
void WindowTouches::cancelAll() {
    fingers_.clear();
    idsInUse_.clear();
    mouse_ = Mouse();
    input_.cancelAll();
}

} // namespace engine
