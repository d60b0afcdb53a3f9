/*
 * Serves wall and monotonic time in 100-ns ticks from one of two sources: the system clocks or a
 * process-wide fixed state. Each basic reader locks the mutex, checks the fixed state's switch and
 * picks the source. Local time is built on top of those readers by adding the offset and splitting
 * the sum into calendar fields.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace eng {
namespace {

struct FixedClock {
    bool on = false;
    int64_t utcTicks = 0;
    int offsetMinutes = 0;
    int64_t monotonicTicks = 0;
};

// A function-local static is built on first use, so the clock also works when another file's
// static initialiser calls it.
std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

FixedClock& Fixed() {
    static FixedClock fixed;
    return fixed;
}

int64_t SystemMonotonicTicks() {
    using namespace std::chrono;
    // Set by the first call, so monotonic time starts near zero there. One tick is 100 ns, hence
    // the division.
    static const auto start = steady_clock::now();
    return duration_cast<nanoseconds>(steady_clock::now() - start).count() / 100;
}

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    return Clock::UnixEpochTicks + duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
}

int SystemOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving in force now: 19800 gives
    // 330.
    return static_cast<int>(local.tm_gmtoff / 60);
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian), after H. Hinnant's algorithm.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    // Moves day 0 to 0000-03-01. Years then start in March and a leap day falls at the year's end.
    // For 1970-01-01, z becomes 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which gives
    // day 1, month 1, year 1970.
    z += 719468;
    // 400 years have 146097 days; the subtraction makes the division round down for negative z.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

double Clock::MonotonicSeconds() { return static_cast<double>(MonotonicTicks()) / TicksPerSecond; }

int64_t Clock::MonotonicTicks() {
    std::lock_guard lock(ClockMutex());
    return Fixed().on ? Fixed().monotonicTicks : SystemMonotonicTicks();
}

int64_t Clock::UtcTicks() {
    std::lock_guard lock(ClockMutex());
    return Fixed().on ? Fixed().utcTicks : SystemUtcTicks();
}

int Clock::UtcOffsetMinutes() {
    std::lock_guard lock(ClockMutex());
    return Fixed().on ? Fixed().offsetMinutes : SystemOffsetMinutes();
}

// Must not hold the lock: both readers take it, and std::mutex is not recursive.
int64_t Clock::LocalTicks() { return UtcTicks() + static_cast<int64_t>(UtcOffsetMinutes()) * 60 * TicksPerSecond; }

Clock::LocalTime Clock::Local() { return Split(LocalTicks(), UtcOffsetMinutes()); }

Clock::LocalTime Clock::Split(int64_t ticks, int utcOffsetMinutes) {
    constexpr int64_t ticksPerDay = 86400 * TicksPerSecond;
    const int64_t sinceUnix = ticks - UnixEpochTicks;
    int64_t days = sinceUnix / ticksPerDay;
    int64_t rest = sinceUnix % ticksPerDay;
    // Division truncates toward zero, so times before 1970 need a borrow: one tick before the
    // epoch gives day 0, rest -1, which becomes day -1 at 23:59:59.999.
    if (rest < 0) {
        rest += ticksPerDay;
        --days;
    }
    LocalTime t{};
    CivilFromDays(days, t.year, t.month, t.day);
    const int64_t ms = rest / 10'000;
    t.hour = static_cast<int>(ms / 3'600'000);
    t.minute = static_cast<int>(ms / 60'000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    t.utcOffsetMinutes = utcOffsetMinutes;
    return t;
}

void Clock::SetFixed(int64_t utcTicks, int utcOffsetMinutes) {
    std::lock_guard lock(ClockMutex());
    auto& f = Fixed();
    // Sampled only when switching from the system clock; fixing again keeps what Advance has
    // added.
    if (!f.on) f.monotonicTicks = SystemMonotonicTicks();
    f.on = true;
    f.utcTicks = utcTicks;
    f.offsetMinutes = utcOffsetMinutes;
}

void Clock::Advance(double seconds) {
    std::lock_guard lock(ClockMutex());
    auto& f = Fixed();
    // Written as a negation so that NaN is rejected too.
    if (!f.on || !(seconds > 0)) return;
    const auto ticks = static_cast<int64_t>(seconds * TicksPerSecond);
    f.utcTicks += ticks;
    f.monotonicTicks += ticks;
}

void Clock::SetSystem() {
    std::lock_guard lock(ClockMutex());
    Fixed().on = false;
}

bool Clock::IsFixed() {
    std::lock_guard lock(ClockMutex());
    return Fixed().on;
}

} // namespace eng
