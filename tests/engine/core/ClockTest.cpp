/*
 * Checks the replaceable global clock and the conversion from UTC seconds to a calendar date.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using namespace engine;

TEST(ClockTest, ManualClockIsTheCurrentOneWhileScoped) {
    ManualClock clock(1000);
    {
        ScopedClock scoped(clock);
        EXPECT_EQ(Clock::current().wallTime().seconds, 1000);
        // 1000 s plus 1.75 s splits into 1001 s and 750000 microseconds, while the monotonic
        // reading starts at 0 and shows just the 1.75.
        clock.advance(1.75);
        EXPECT_EQ(Clock::current().wallTime().seconds, 1001);
        EXPECT_EQ(Clock::current().wallTime().microseconds, 750000);
        EXPECT_DOUBLE_EQ(Clock::current().monotonicSeconds(), 1.75);
    }
    // Compares addresses, since leaving the scope must uninstall this very object.
    EXPECT_NE(&Clock::current(), &clock);
}

TEST(ClockTest, CalendarDateAtAnOffset) {
    // 2024-12-31 20:00:00 UTC is 2025-01-01 04:00 at UTC+8.
    WallTime t{1735675200, 0};
    CalendarDate utc = Clock::dateAtOffset(t, 0);
    EXPECT_EQ(utc.year, 2024);
    EXPECT_EQ(utc.dayOfYear, 365);  // leap year, counted from 0
    CalendarDate east = Clock::dateAtOffset(t, 8 * 3600);
    EXPECT_EQ(east.year, 2025);
    EXPECT_EQ(east.dayOfYear, 0);
    EXPECT_EQ(east.hour, 4);
}
