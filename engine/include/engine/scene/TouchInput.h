#pragma once

#include <map>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Event.h"
#include "engine/scene/Touch.h"

namespace engine {

class EventDispatcher;

/// Turns the host's raw touches (ids and points) into touch events. Points are world points (y up); hosts
/// convert from screen pixels with the GL view first. Unknown ids in moves and ends are ignored.
class TouchInput {
public:
    explicit TouchInput(EventDispatcher* dispatcher) : dispatcher_(dispatcher) {}

    void touchesBegan(int count, const int ids[], const Vec2 points[]);
    void touchesMoved(int count, const int ids[], const Vec2 points[]);
    void touchesEnded(int count, const int ids[], const Vec2 points[]);
    void touchesCancelled(int count, const int ids[], const Vec2 points[]);
    /// Cancels every held touch (for example when the app goes to the background).
    void cancelAll();

    std::size_t activeTouchCount() const { return touches_.size(); }

private:
    /// Moves the known touches among `ids` to their last points, drops them and dispatches `code`.
    void finish(EventTouch::EventCode code, int count, const int ids[], const Vec2 points[]);

    EventDispatcher* dispatcher_;
    std::map<int, RefPtr<Touch>> touches_;
};

} // namespace engine
