#pragma once

#include <functional>

/// Knows which thread is the engine's render thread, so work arriving from other threads (Java reports)
/// can be handed to it instead of touching the scene graph from a foreign thread.
class RenderThread {
public:
    /// Records the calling thread as the render thread; the app calls it once at start.
    static void markCurrent();
    /// Forgets the recorded thread (tests).
    static void clear();
    /// True on the recorded render thread, and on any thread while none is recorded.
    static bool isCurrent();
    /// Runs `fn` now on the render thread, or posts it to the director's render-thread queue from any
    /// other thread (it then runs at the start of the next frame).
    static void run(std::function<void()> fn);
};
