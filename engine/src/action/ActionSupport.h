#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Vec2.h"

// Helpers shared by the action sources; not part of the public headers.
namespace engine {
namespace detail {

constexpr const char* kActionTag = "action";

/// Hands a fresh object (one reference, owned by the caller) to the autorelease pool.
template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

/// Runs `init` on a fresh object; the autoreleased object, or null when init refuses.
template <typename T, typename Init>
T* createWith(T* object, Init&& init) {
    if (!init(object)) {
        object->release();
        return nullptr;
    }
    return autoreleased(object);
}

// Written so that t = 0 gives `from` and t = 1 gives `to` exactly.
inline float mix(float from, float to, float t) { return from * (1.0f - t) + to * t; }
inline Vec2 mix(const Vec2& from, const Vec2& to, float t) { return {mix(from.x, to.x, t), mix(from.y, to.y, t)}; }

inline uint8_t toByte(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<uint8_t>(std::lround(value));
}

} // namespace detail
} // namespace engine

namespace engine {
namespace detail {

/// For actions whose reverse is not defined: one log line and null.
template <typename T>
T* noReverse(const char* name) {
    ENGINE_LOG_WARN(kActionTag, "%s has no reverse", name);
    return nullptr;
}

} // namespace detail
} // namespace engine
