/*
 * Keeps a touch's id with its start, previous and current points; each move shifts current into
 * previous.
 */
#include "engine/scene/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& location) {
    id_ = id;
    location_ = location;
    previousLocation_ = location;
    startLocation_ = location;
}

void Touch::moveTo(const Vec2& location) {
    previousLocation_ = location_;
    location_ = location;
}

} // namespace engine
