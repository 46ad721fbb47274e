#pragma once

namespace engine {

/// Wall-clock time since the epoch.
struct WallTime {
    long seconds = 0;
    long microseconds = 0;
};

/// A broken-down calendar time.
struct CalendarDate {
    int year = 1970;       // full year
    int month = 1;         // 1 to 12
    int day = 1;           // day of the month, 1 to 31
    int dayOfYear = 0;     // 0 for 1 January
    int hour = 0, minute = 0, second = 0;
};

/// The time sources of the process behind one interface, so tests can set the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime wallTime() const = 0;
    /// Seconds from an arbitrary start that never go back.
    virtual double monotonicSeconds() const = 0;
    /// The calendar date of `time` in the local time zone.
    virtual CalendarDate localDate(const WallTime& time) const = 0;

    CalendarDate localNow() const { return localDate(wallTime()); }
    /// The calendar date of `time` at a fixed offset from UTC, whatever the local zone.
    static CalendarDate dateAtOffset(const WallTime& time, int offsetSeconds);

    /// The clock in use: the system clock unless a test has set another.
    static Clock& current();
    /// Makes `clock` the current one (null restores the system clock). The caller keeps ownership.
    static void setCurrent(Clock* clock);
};

/// The real clocks of the machine.
class SystemClock : public Clock {
public:
    WallTime wallTime() const override;
    double monotonicSeconds() const override;
    CalendarDate localDate(const WallTime& time) const override;
};

/// A clock that moves only when told; its local zone is a fixed offset from UTC (0 unless set).
class ManualClock : public Clock {
public:
    explicit ManualClock(long epochSeconds = 1700000000, int utcOffsetSeconds = 0)
        : now_{epochSeconds, 0}, offset_(utcOffsetSeconds) {}

    WallTime wallTime() const override { return now_; }
    double monotonicSeconds() const override { return monotonic_; }
    CalendarDate localDate(const WallTime& time) const override { return dateAtOffset(time, offset_); }

    void setWallTime(long seconds, long microseconds = 0) { now_ = {seconds, microseconds}; }
    /// Moves both the wall clock and the monotonic clock forward.
    void advance(double seconds);
    void setUtcOffset(int seconds) { offset_ = seconds; }

private:
    WallTime now_;
    double monotonic_ = 0.0;
    int offset_;
};

/// Installs a clock as the current one for a scope.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) { Clock::setCurrent(&clock); }
    ~ScopedClock() { Clock::setCurrent(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

} // namespace engine
