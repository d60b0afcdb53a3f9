#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A calendar date and time as saved in records: 100-ns ticks since 0001-01-01 00:00 of the wall clock, plus the
// zone it was taken in. Written in the round-trip ISO 8601 form "2026-03-01T18:04:05.1234567+01:00" ("Z" for UTC,
// no designator when the zone is unknown, as the minimum date is).
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr int64_t TicksPerSecond = 10'000'000;

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, Kind kind, int offsetMinutes = 0)
        : ticks_(ticks), kind_(kind), offsetMinutes_(kind == Kind::Local ? offsetMinutes : 0) {}

    // 0001-01-01T00:00:00, zone unknown: the "no date" value that readers skip.
    static constexpr DateTime MinValue() { return {}; }
    // Local time of this machine, with its offset from UTC.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second, int64_t subTicks,
                              Kind kind, int offsetMinutes = 0);

    int64_t Ticks() const { return ticks_; }
    Kind GetKind() const { return kind_; }
    int OffsetMinutes() const { return offsetMinutes_; }
    bool IsMinValue() const { return ticks_ == 0; }

    std::string ToIsoString() const;
    // Reads the forms ToIsoString writes (fraction of 0 to 7 digits, more are cut); nullopt for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
    int offsetMinutes_ = 0;
};
