#include "engine/scene/TouchInput.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {

namespace {

// Holds the touches of one event: listeners may drop every other reference (cancelAll, a nested began)
// while the event is still being delivered.
using TouchBatch = std::vector<RefPtr<Touch>>;

bool inBatch(const TouchBatch& batch, int id) {
    return std::any_of(batch.begin(), batch.end(), [id](const RefPtr<Touch>& t) { return t->getId() == id; });
}

void dispatch(EventDispatcher* dispatcher, EventTouch::EventCode code, const TouchBatch& batch) {
    if (!dispatcher || batch.empty()) return;
    std::vector<Touch*> touches;
    touches.reserve(batch.size());
    for (const RefPtr<Touch>& t : batch) touches.push_back(t.get());
    EventTouch event;
    event.setEventCode(code);
    event.setTouches(touches);
    dispatcher->dispatchEvent(&event);
}

} // namespace

void TouchInput::touchesBegan(int count, const int ids[], const Vec2 points[]) {
    if (count <= 0 || !ids || !points) return;
    TouchBatch stale;
    TouchBatch began;
    for (int i = 0; i < count; ++i) {
        if (inBatch(began, ids[i])) continue;
        auto held = touches_.find(ids[i]);
        if (held != touches_.end()) {
            // The host lost this finger's end; without cancelling, the id would stay stuck on its old
            // claimer.
            ENGINE_LOG_WARN("TouchInput", "touch %d began again while held; cancelling the old one", ids[i]);
            stale.push_back(held->second);
            touches_.erase(held);
        }
        RefPtr<Touch> touch = adoptRef(new Touch());
        touch->setTouchInfo(ids[i], points[i]);
        touches_[ids[i]] = touch;
        began.push_back(touch);
    }
    dispatch(dispatcher_, EventTouch::EventCode::CANCELLED, stale);
    dispatch(dispatcher_, EventTouch::EventCode::BEGAN, began);
}

void TouchInput::touchesMoved(int count, const int ids[], const Vec2 points[]) {
    if (count <= 0 || !ids || !points) return;
    TouchBatch moved;
    for (int i = 0; i < count; ++i) {
        auto held = touches_.find(ids[i]);
        if (held == touches_.end() || inBatch(moved, ids[i])) continue;
        held->second->moveTo(points[i]);
        moved.push_back(held->second);
    }
    dispatch(dispatcher_, EventTouch::EventCode::MOVED, moved);
}

void TouchInput::touchesEnded(int count, const int ids[], const Vec2 points[]) {
    finish(EventTouch::EventCode::ENDED, count, ids, points);
}

void TouchInput::touchesCancelled(int count, const int ids[], const Vec2 points[]) {
    finish(EventTouch::EventCode::CANCELLED, count, ids, points);
}

void TouchInput::cancelAll() {
    TouchBatch all;
    for (auto& entry : touches_) all.push_back(entry.second);
    touches_.clear();
    dispatch(dispatcher_, EventTouch::EventCode::CANCELLED, all);
}

// Touches leave the map before dispatch, so a listener that begins a new touch with the same id gets a new
// one.
void TouchInput::finish(EventTouch::EventCode code, int count, const int ids[], const Vec2 points[]) {
    if (count <= 0 || !ids || !points) return;
    TouchBatch finished;
    for (int i = 0; i < count; ++i) {
        auto held = touches_.find(ids[i]);
        if (held == touches_.end()) continue;
        held->second->moveTo(points[i]);
        finished.push_back(held->second);
        touches_.erase(held);
    }
    dispatch(dispatcher_, code, finished);
}

} // namespace engine
