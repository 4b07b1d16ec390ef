/*
 * Keeps a wall-clock time as a count of 100-nanosecond ticks from 0001-01-01, and converts it to
 * calendar fields, Unix seconds and round-trip text. The ticks are those of the clock the value
 * was read from, so a local value already includes its offset, and ToUnixSeconds has to take it
 * off again. Calendar work goes through day counts from 1970-01-01, with kUnixEpochTicks as the
 * bridge between the two origins.
 */
#include "game/meta/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian), and back.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    using namespace std::chrono;
    // 1970-01-01 gives 0 and 1970-01-02 gives 1; earlier dates come out negative.
    const year_month_day date{year{static_cast<int>(y)}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    return sys_days{date}.time_since_epoch().count();
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{z}}};
    year = static_cast<int>(date.year());
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    day = static_cast<int>(static_cast<unsigned>(date.day()));
}

int DaysInMonth(int y, int m) {
    using namespace std::chrono;
    // Leap years are handled by the calendar type: February gives 29 for 2024 and 28 for 2026. The
    // month must already be 1 to 12.
    return static_cast<int>(static_cast<unsigned>(year_month_day_last{year{y}, month_day_last{month{static_cast<unsigned>(m)}}}.day()));
}

int64_t UtcTicksNow() {
    using namespace std::chrono;
    auto since = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch());
    return DateTime::kUnixEpochTicks + since.count();
}

int LocalOffsetMinutesAt(time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds east of UTC and includes summer time, so one hour ahead gives 60 and
    // places west of UTC give a negative number.
    return int(local.tm_gmtoff / 60);
}

// Reads exactly `n` digits at `pos`.
bool Digits(std::string_view s, size_t pos, size_t n, int& out) {
    // Checking the length here lets ParseRoundTrip call this on text of any size. `out` is left
    // alone on failure.
    if (pos + n > s.size()) return false;
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

}  // namespace

// The fields are taken as wall time and the offset is only stored beside them. For 1970-01-02
// 00:00:01 the sum is 86,401 seconds, turned into ticks and moved to the 0001 origin.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                   int offsetMinutes)
    : ticks_((DaysFromCivil(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second) * kTicksPerSecond +
             kUnixEpochTicks),
      kind_(kind),
      offsetMinutes_(offsetMinutes) {}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind, int offsetMinutes) {
    DateTime d;
    d.ticks_ = ticks;
    d.kind_ = kind;
    d.offsetMinutes_ = offsetMinutes;
    return d;
}

DateTime DateTime::UtcNow() { return FromTicks(UtcTicksNow(), DateTimeKind::Utc); }

DateTime DateTime::Now() {
    // One clock reading serves both the time and the offset lookup, so the two cannot fall on
    // different sides of a clock change.
    int64_t utc = UtcTicksNow();
    int offset = LocalOffsetMinutesAt(time_t((utc - kUnixEpochTicks) / kTicksPerSecond));
    return FromTicks(utc + int64_t(offset) * 60 * kTicksPerSecond, DateTimeKind::Local, offset);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    // Taking off the time of day first makes the division exact, so dates before 1970 are not
    // rounded toward zero onto the wrong day.
    CivilFromDays((ticks_ - kUnixEpochTicks - TimeOfDayTicks()) / kTicksPerDay, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick and keeps the kind and the offset, even when the sum crosses a
    // clock change.
    return FromTicks(ticks_ + int64_t(std::llround(seconds * kTicksPerSecond)), kind_, offsetMinutes_);
}

double DateTime::ToUnixSeconds() const {
    int64_t utc = ticks_;
    if (kind_ == DateTimeKind::Local) {
        utc -= int64_t(offsetMinutes_) * 60 * kTicksPerSecond;
    } else if (kind_ == DateTimeKind::Unspecified) {
        // Wall time of this machine: the offset in force at that moment (first guess
        // with the offset of the wall time read as UTC, which is right outside the
        // hour around a clock change).
        time_t guess = time_t((ticks_ - kUnixEpochTicks) / kTicksPerSecond);
        int offset = LocalOffsetMinutesAt(guess);
        offset = LocalOffsetMinutesAt(guess - time_t(offset) * 60);
        utc -= int64_t(offset) * 60 * kTicksPerSecond;
    }
    return double(utc - kUnixEpochTicks) / double(kTicksPerSecond);
}

std::string DateTime::ToRoundTrip() const {
    int y, mo, d;
    Civil(y, mo, d);
    char buf[48];
    // The fraction is padded to seven digits, so 5 ticks print as .0000005; ParseRoundTrip accepts
    // no other width.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", y, mo, d, Hour(), Minute(), Second(),
                  static_cast<long long>(FractionTicks()));
    std::string out = buf;
    if (kind_ == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        int off = offsetMinutes_;
        // The sign is taken out first so that hours and minutes both print positive: -330 becomes
        // -05:30.
        char sign = off < 0 ? '-' : '+';
        if (off < 0) off = -off;
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, off / 60, off % 60);
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view s) {
    // yyyy-MM-ddTHH:mm:ss.fffffff = 27 characters, then nothing, "Z" or "+HH:mm".
    int y, mo, d, h, mi, sec, frac;
    // The size test must come before the fixed positions are indexed; the chain stops at the first
    // failure.
    if (!Digits(s, 0, 4, y) || s.size() < 27 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
        s[16] != ':' || !Digits(s, 17, 2, sec) || s[19] != '.' || !Digits(s, 20, 7, frac))
        return std::nullopt;
    // The month is checked before DaysInMonth is called, which relies on it.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;

    DateTimeKind kind = DateTimeKind::Unspecified;
    int offset = 0;
    std::string_view rest = s.substr(27);
    if (rest == "Z") {
        kind = DateTimeKind::Utc;
    } else if (!rest.empty()) {
        int oh, om;
        if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') || !Digits(rest, 1, 2, oh) || rest[3] != ':' ||
            !Digits(rest, 4, 2, om) || oh > 14 || om > 59)
            return std::nullopt;
        kind = DateTimeKind::Local;
        offset = (oh * 60 + om) * (rest[0] == '-' ? -1 : 1);
    }
    DateTime out(y, mo, d, h, mi, sec, kind, offset);
    // Seven fraction digits are exactly a count of ticks, so they are added without scaling.
    out.ticks_ += frac;
    return out;
}
