/*
 * Converts between calendar fields, tick counts and ISO 8601 text. Parse reads from left to right
 * with ReadDigits and Expect, which share one position, checks the ranges and then lets FromCivil
 * build the ticks; ToIsoString takes the ticks apart again. The ticks hold the wall clock time,
 * and the offset from UTC is only stored beside them, never added or subtracted here.
 */
#include "core/lang/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/time/Clock.h"

namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = 719162;
constexpr int64_t kTicksPerDay = 86400 * DateTime::TicksPerSecond;

// Reads exactly count digits and moves pos only on success; out may hold a partial number after a
// failure. The callers ask for 2 or 4 digits, which an int holds easily.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& out) {
    if (pos + count > text.size()) return false;
    out = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

} // namespace

DateTime DateTime::Now() { return {eng::Clock::LocalTicks(), Kind::Local, eng::Clock::UtcOffsetMinutes()}; }

DateTime DateTime::UtcNow() { return {eng::Clock::UtcTicks(), Kind::Utc}; }

// Does no range checks, so the caller must pass a real date, as Parse does after date.ok(). One
// second past midnight on 1970-01-01 gives 719162 * kTicksPerDay + 10,000,000 ticks.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int64_t subTicks,
                             Kind kind, int offsetMinutes) {
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    const int64_t days = sys_days(date).time_since_epoch().count() + kEpochDays;
    const int64_t seconds = hour * 3600 + minute * 60 + second;
    return {days * kTicksPerDay + seconds * TicksPerSecond + subTicks, kind, offsetMinutes};
}

std::string DateTime::ToIsoString() const {
    // Whole days are split off first, then hours, minutes and seconds from the rest. This relies
    // on ticks_ not being negative, since / and % round toward zero.
    const int64_t days = ticks_ / kTicksPerDay;
    int64_t rest = ticks_ % kTicksPerDay;
    const year_month_day date{sys_days(std::chrono::days(days - kEpochDays))};
    const int hour = static_cast<int>(rest / (3600 * TicksPerSecond));
    rest %= 3600 * TicksPerSecond;
    const int minute = static_cast<int>(rest / (60 * TicksPerSecond));
    rest %= 60 * TicksPerSecond;
    const int second = static_cast<int>(rest / TicksPerSecond);
    const long long fraction = rest % TicksPerSecond;

    char text[48];
    int length = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld", static_cast<int>(date.year()),
                               static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), hour, minute,
                               second, fraction);
    if (kind_ == Kind::Utc) {
        std::snprintf(text + length, sizeof text - length, "Z");
    } else if (kind_ == Kind::Local) {
        // The sign is printed apart from the digits, so the division works on the magnitude: -90
        // gives "-01:30".
        const int offset = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
        std::snprintf(text + length, sizeof text - length, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+',
                      offset / 60, offset % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The date must be valid before FromCivil converts it. Year 0 is refused because ticks start
    // at year 1, and so is a leap second written as 60.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    int64_t subTicks = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits after the seventh are finer than a tick: they are read past but not added, so
            // the fraction is cut, not rounded.
            if (digits < 7) subTicks = subTicks * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".5" is read as 5 and multiplied by ten six times,
        // giving 5,000,000.
        for (int i = digits; i < 7; ++i) subTicks *= 10;
    }

    Kind kind = Kind::Unspecified;
    int offsetMinutes = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        kind = Kind::Utc;
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int offsetHours, offsetMins;
        if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
            !ReadDigits(text, pos, 2, offsetMins) || offsetHours > 14 || offsetMins > 59)
            return std::nullopt;
        // An offset of "+00:00" also stays Local; only "Z" gives Utc.
        kind = Kind::Local;
        offsetMinutes = sign * (offsetHours * 60 + offsetMins);
    }
    // Leftover characters make the whole text invalid.
    if (pos != text.size()) return std::nullopt;
    return FromCivil(year, month, day, hour, minute, second, subTicks, kind, offsetMinutes);
}
