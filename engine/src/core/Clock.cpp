/*
 * Supplies wall time, monotonic time and calendar dates through one replaceable current clock,
 * backed by the system or moved by hand.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <sys/time.h>

namespace engine {
namespace {

Clock* g_override = nullptr;

// std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. The day of the
// year stays zero-based.
CalendarDate fromTm(const std::tm& tm) {
    CalendarDate date;
    date.year = tm.tm_year + 1900;
    date.month = tm.tm_mon + 1;
    date.day = tm.tm_mday;
    date.dayOfYear = tm.tm_yday;
    date.hour = tm.tm_hour;
    date.minute = tm.tm_min;
    date.second = tm.tm_sec;
    return date;
}

} // namespace

Clock& Clock::current() {
    static SystemClock systemClock;
    return g_override ? *g_override : systemClock;
}

// The clock is not owned and must outlive its use here; null brings back the system clock.
void Clock::setCurrent(Clock* clock) { g_override = clock; }

CalendarDate Clock::dateAtOffset(const WallTime& time, int offsetSeconds) {
    std::time_t shifted = static_cast<std::time_t>(time.seconds) + offsetSeconds;
    // Breaking the shifted time down as UTC keeps the machine's time zone out of the result.
    std::tm tm{};
    gmtime_r(&shifted, &tm);
    return fromTm(tm);
}

WallTime SystemClock::wallTime() const {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return {static_cast<long>(tv.tv_sec), static_cast<long>(tv.tv_usec)};
}

double SystemClock::monotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

CalendarDate SystemClock::localDate(const WallTime& time) const {
    std::time_t seconds = static_cast<std::time_t>(time.seconds);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return fromTm(tm);
}

void ManualClock::advance(double seconds) {
    monotonic_ += seconds;
    double micro = static_cast<double>(now_.microseconds) + seconds * 1e6;
    // Floor also handles steps back: 200000 microseconds less 0.5 s is -300000, giving whole = -1
    // and 700000 left.
    long whole = static_cast<long>(std::floor(micro / 1e6));
    now_.seconds += whole;
    now_.microseconds = static_cast<long>(std::llround(micro - static_cast<double>(whole) * 1e6));
    // Rounding can turn 999999.6 into a full second.
    if (now_.microseconds >= 1000000) {
        now_.seconds += 1;
        now_.microseconds -= 1000000;
    }
}

} // namespace engine
