#pragma once
#include <cstdint>

namespace eng {

// The game's clock: wall time (UTC and local with its offset), a monotonic time that never jumps, and both as
// 100-ns ticks. Wall ticks count from 0001-01-01 00:00 (the calendar the save files use). Tests can fix the clock
// and move it by hand; SetSystem returns to the real one.
class Clock {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    struct LocalTime {
        int year, month, day, hour, minute, second, millisecond;
        int utcOffsetMinutes;  // local minus UTC
    };

    // Seconds since an arbitrary start; never goes back.
    static double MonotonicSeconds();
    static int64_t MonotonicTicks();
    static int64_t UtcTicks();
    // Local wall time in ticks: UTC plus the offset.
    static int64_t LocalTicks();
    static int UtcOffsetMinutes();
    static LocalTime Local();
    // The calendar fields of a tick count (as it is; no zone is applied).
    static LocalTime Split(int64_t ticks, int utcOffsetMinutes = 0);

    // --- tests
    // Fixes the clock: wall time at `utcTicks` with that offset; the monotonic time stays where it is.
    static void SetFixed(int64_t utcTicks, int utcOffsetMinutes);
    // Moves a fixed clock (wall and monotonic) forward by `seconds`; no effect on the system clock.
    static void Advance(double seconds);
    static void SetSystem();
    static bool IsFixed();
};

} // namespace eng
