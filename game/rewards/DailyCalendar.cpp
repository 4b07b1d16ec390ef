#include "game/rewards/DailyCalendar.h"

#include <cmath>
#include <ctime>

namespace {
constexpr double kTicksPerHour = double(DateTime::kTicksPerSecond) * 3600.0;

int LocalOffsetMinutesAt(time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return int(local.tm_gmtoff / 60);
}
}  // namespace

int64_t DailyCalendar::LocalWallTicks(const DateTime& t) {
    if (t.Kind() != DateTimeKind::Utc) return t.Ticks();
    const time_t at = time_t((t.Ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
    return t.Ticks() + int64_t(LocalOffsetMinutesAt(at)) * 60 * DateTime::kTicksPerSecond;
}

DateTime DailyCalendar::ClaimStamp(const DateTime& now) {
    const DateTime wall = DateTime::FromTicks(LocalWallTicks(now));
    return DateTime(wall.Year(), wall.Month(), wall.Day(), 0, 0, 1);
}

void DailyCalendar::SetClock(std::function<DateTime()> clock) { clock_ = std::move(clock); }

DateTime DailyCalendar::Now() { return clock_ ? clock_() : DateTime::Now(); }

DailyCalendar::Check DailyCalendar::Evaluate(const std::string& storedTime, int storedLastReward, int dayCount,
                                              const DateTime& now) {
    Check c;
    c.lastReward = storedLastReward;
    if (storedLastReward < 0 || storedLastReward > dayCount) {
        // A day past the end of this calendar (a longer calendar of an older version, a
        // hand-edited store) counts as the end of a cycle: the next day starts over.
        c.problem = "stored last reward " + std::to_string(storedLastReward) + " is outside days 0 to " +
                    std::to_string(dayCount) + "; the cycle starts again at day 1";
        c.lastReward = storedLastReward < 0 ? 0 : dayCount;
    }
    if (storedTime.empty()) {
        c.firstLaunch = true;
        c.availableReward = 1;
        return c;
    }

    auto last = DateTime::ParseRoundTrip(storedTime);
    if (last) {
        c.hours = double(LocalWallTicks(now) - LocalWallTicks(*last)) / kTicksPerHour;
        if (c.hours <= -kMostHoursAhead) {
            if (!c.problem.empty()) c.problem += "; ";
            c.problem += "stored claim time \"" + storedTime + "\" is more than a year ahead of the clock; counted as one day ago";
            c.hours = 24;
        }
    } else {
        // Not something the game writes: take it as one day ago, so the next day in
        // order is offered and nothing is lost or given twice in a row.
        if (!c.problem.empty()) c.problem += "; ";
        c.problem += "stored claim time \"" + storedTime + "\" does not parse; counted as one day ago";
        c.hours = 24;
    }
    const double days = std::fabs(c.hours) / 24.0;
    if (std::isinf(days) || std::trunc(days) < 1 || c.hours <= 0) {
        c.availableReward = c.lastReward;  // already claimed today (or the clock went back)
    } else if (c.lastReward != dayCount) {
        c.availableReward = c.lastReward + 1;
    } else {
        c.availableReward = 1;  // the last day was claimed: the cycle restarts
        c.lastReward = 0;
    }
    return c;
}
