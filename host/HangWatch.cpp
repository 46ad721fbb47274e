/*
 * Runs a thread that wakes to compare the beat count with the last one it saw, until it is stopped
 * or has reported one hang.
 */
#include "HangWatch.h"

namespace host {

HangWatch::HangWatch(double seconds, std::function<void()> onHang) : seconds_(seconds), onHang_(std::move(onHang)) {
    if (seconds_ > 0.0) thread_ = std::thread([this] { watch(); });
}

HangWatch::~HangWatch() {
    if (!thread_.joinable()) return;
    {
        // Setting the flag under the lock keeps it from falling between the watcher's test and its
        // wait, where the wake-up would be lost.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool HangWatch::Stall::check(unsigned long beats, Clock::time_point now, double limit) {
    if (beats != seen) {
        seen = beats;
        since = now;
        return false;
    }
    return std::chrono::duration<double>(now - since).count() > limit;
}

void HangWatch::watch() {
    Stall stall{beats_.load(), Clock::now()};
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        // A hang is therefore noticed up to about a second after the limit.
        wake_.wait_for(lock, std::chrono::seconds(1));
        if (stop_ || !stall.check(beats_.load(), Clock::now(), seconds_)) continue;
        if (onHang_) onHang_();
        return;
    }
}

} // namespace host
