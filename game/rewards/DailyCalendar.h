#pragma once
// The rules of the daily reward calendar, apart from its screen: which day may be
// claimed now, given the stored pair (last claimed day, time of that claim) and the
// clock, and what a claim stores.
//
// Time is counted on the local wall clock, from calendar fields: a claim is stamped
// 00:00:01 of its day without an offset, and "now" is read as the local date and time
// of day. A night when the clocks go forward or back is still one calendar day, so
// the next day opens at 00:00:01 whatever the offset did in between.
#include <cstdint>
#include <functional>
#include <string>

#include "game/meta/DateTime.h"

class DailyCalendar {
public:
    struct Check {
        int availableReward = 0;  // the day that may be claimed now (1-based), or the claimed one
        int lastReward = 0;       // the day last claimed, 0 for none
        double hours = 0;         // since the stored claim time (0 on a first launch)
        bool firstLaunch = false; // nothing stored yet
        std::string problem;      // what was wrong with the stored pair ("" when nothing)
    };

    // `storedTime` is "" when nothing was ever claimed. `dayCount` is the number of
    // reward days of the calendar.
    // A clock set back before the last claim keeps the calendar shut until a day past
    // that claim (the footer counts down the real wait). A stamp more than a year ahead
    // is no clock set back but an edited or damaged store: it counts as a day ago, as a
    // stamp that does not parse does, so the calendar never stays shut for good.
    static constexpr double kMostHoursAhead = 366 * 24;
    static Check Evaluate(const std::string& storedTime, int storedLastReward, int dayCount, const DateTime& now);

    // The stamp a claim at `now` stores: that local day at 00:00:01, without an offset.
    static DateTime ClaimStamp(const DateTime& now);

    // A reading's local calendar fields as ticks since 0001-01-01 (a UTC reading is
    // moved to this machine's local time first).
    static int64_t LocalWallTicks(const DateTime& t);

    // The clock the calendar reads; tests and scenarios put their own in. An empty
    // function restores the machine's local clock.
    static void SetClock(std::function<DateTime()> clock);
    static DateTime Now();

private:
    static inline std::function<DateTime()> clock_;
};
