#pragma once
// A calendar date and time of day with 100-nanosecond ticks, and its round-trip text
// form, which is how the settings store keeps times:
//
//   2026-12-23T02:15:00.0000000          built from a date and a time of day
//   2026-12-23T02:15:00.0000000Z         taken from the UTC clock
//   2026-12-23T03:15:00.0000000+01:00    taken from the local clock
//
// Parsing is exact (seven fraction digits, nothing before or after) and keeps the form,
// so a value read back writes the same text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 from 0001-01-01

    DateTime() = default;
    // Field ranges are not checked here; ParseRoundTrip checks text.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);

    static DateTime Now();     // local clock, with its UTC offset
    static DateTime UtcNow();
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);

    static std::optional<DateTime> ParseRoundTrip(std::string_view text);
    std::string ToRoundTrip() const;

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int OffsetMinutes() const { return kind_ == DateTimeKind::Local ? offsetMinutes_ : 0; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int(TimeOfDayTicks() / (kTicksPerSecond * 3600)); }
    int Minute() const { return int(TimeOfDayTicks() / (kTicksPerSecond * 60) % 60); }
    int Second() const { return int(TimeOfDayTicks() / kTicksPerSecond % 60); }
    int64_t FractionTicks() const { return TimeOfDayTicks() % kTicksPerSecond; }
    DateTime Date() const { return FromTicks(ticks_ - TimeOfDayTicks(), kind_, offsetMinutes_); }

    DateTime AddSeconds(double seconds) const;
    // The instant, as seconds since 1970-01-01 UTC. A value without an offset is taken
    // as local time of this machine.
    double ToUnixSeconds() const;
    // Seconds from `earlier` to this one, by the clock each was read from.
    double SecondsSince(const DateTime& earlier) const { return ToUnixSeconds() - earlier.ToUnixSeconds(); }

    bool operator==(const DateTime& o) const {
        return ticks_ == o.ticks_ && kind_ == o.kind_ && OffsetMinutes() == o.OffsetMinutes();
    }

private:
    int64_t TimeOfDayTicks() const { return ((ticks_ % kTicksPerDay) + kTicksPerDay) % kTicksPerDay; }
    void Civil(int& year, int& month, int& day) const;

    int64_t ticks_ = 0;  // of the wall clock the value was taken from
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    int offsetMinutes_ = 0;
};
