#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Functions posted from any thread and run later, in posting order, on the thread that drains the queue
/// (the render thread, once per frame).
class FunctionQueue {
public:
    void post(std::function<void()> fn) {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(fn));
    }
    /// Runs what was posted before this call; functions posted while running wait for the next call.
    void runPending() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            batch.swap(pending_);
        }
        for (auto& fn : batch) fn();
    }
    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return pending_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

} // namespace engine
