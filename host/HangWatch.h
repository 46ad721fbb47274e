#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace host {

/// Notices a loop that stops coming round: the loop calls `beat` once a round, and when no beat has come for
/// the given real time a thread of its own calls `onHang` once (which usually ends the process, since the
/// loop's own thread is stuck).
class HangWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// Watches from now on; `seconds` of 0 or less watches nothing.
    HangWatch(double seconds, std::function<void()> onHang);
    /// Stops watching.
    ~HangWatch();
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

    void beat() { beats_.fetch_add(1); }

    /// The watch's decision, kept apart from its thread and clock.
    struct Stall {
        unsigned long seen = 0;
        Clock::time_point since;
        /// True when the count `beats` has stayed at `seen` for more than `limit` seconds by `now`; a count
        /// that moved starts the time again.
        bool check(unsigned long beats, Clock::time_point now, double limit);
    };

private:
    void watch();

    const double seconds_;
    const std::function<void()> onHang_;
    std::atomic<unsigned long> beats_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace host
