#pragma once

namespace engine {

/// What happened to an armature's movement; the values are the ones the game compares with.
enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

} // namespace engine
