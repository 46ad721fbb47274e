#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {

/// One finger: its id and where it is, in world points (y up).
class Touch : public Ref {
public:
    Touch() = default;

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previousLocation_; }
    Vec2 getStartLocation() const { return startLocation_; }
    /// Movement since the previous event.
    Vec2 getDelta() const { return location_ - previousLocation_; }

    /// Starts the touch at `location` (previous and start locations become the same point).
    void setTouchInfo(int id, const Vec2& location);
    /// Moves the touch; the old location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

} // namespace engine
