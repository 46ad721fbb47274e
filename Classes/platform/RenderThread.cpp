/*
 * Keeps one atomic thread id and uses it to decide whether work runs at once or is queued. While
 * no id is recorded, run calls the function directly on whichever thread asked.
 */
#include "platform/RenderThread.h"

#include <atomic>
#include <thread>

#include "engine/scene/Director.h"

namespace {

// A default-constructed id names no thread, which stands for "not recorded".
std::atomic<std::thread::id> gRenderThread{std::thread::id()};

} // namespace

void RenderThread::markCurrent() { gRenderThread.store(std::this_thread::get_id()); }

void RenderThread::clear() { gRenderThread.store(std::thread::id()); }

bool RenderThread::isCurrent() {
    // Loaded once, so both comparisons see the same value.
    const std::thread::id recorded = gRenderThread.load();
    return recorded == std::thread::id() || recorded == std::this_thread::get_id();
}

void RenderThread::run(std::function<void()> fn) {
    if (!fn) return;
    if (isCurrent()) {
        fn();
        return;
    }
    engine::Director::getInstance()->performFunctionInRenderThread(std::move(fn));
}
