// The calendar's rules with a clock of the test's own: which day may be claimed at a
// given moment after a given stored claim.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/rewards/DailyCalendar.h"

namespace {

// Each table row hands DailyCalendar::Evaluate a stored stamp, the last claimed day and a moment,
// then checks the day on offer, and in two of the tables also the last day and problem text it
// returns. Healthy stamps come from StampOf, so the text ClaimStamp produces is the text Evaluate
// has to read back. ZoneScope swaps the process-wide TZ where the result depends on the local
// zone, so nothing else may be converting local times meanwhile.
constexpr int kDays = 7;

// offsetMinutes counts minutes ahead of UTC: the Central European rows pass 60 in winter and 120
// in summer.
DateTime Local(int y, int mo, int d, int h, int mi, int s, int offsetMinutes = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local, offsetMinutes);
}

std::string StampOf(const DateTime& claimTime) { return DailyCalendar::ClaimStamp(claimTime).ToRoundTrip(); }

// Runs the body with this process's local time zone set to `tz` (a POSIX rule, so no
// time zone files are needed), then puts the old one back.
class ZoneScope {
public:
    explicit ZoneScope(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // The C library may keep using the zone it has already loaded until tzset reads TZ again.
        tzset();
    }
    ~ZoneScope() {
        // An empty old_ means TZ was not set at all, so it is removed rather than given a value.
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // A copy, because the pointer from getenv may stop being valid once setenv changes the
    // variable.
    std::optional<std::string> old_;
};

TEST(DailyCalendar, AClaimIsStampedAtOneSecondPastMidnightOfItsLocalDay) {
    EXPECT_EQ(StampOf(Local(2026, 12, 24, 23, 59, 0, 60)), "2026-12-24T00:00:01.0000000");
    EXPECT_EQ(StampOf(Local(2026, 12, 24, 0, 0, 0, -300)), "2026-12-24T00:00:01.0000000");
    // A reading of the UTC clock becomes this machine's local day first.
    ZoneScope zone("UTC-3");
    // POSIX zone signs run backwards: UTC-3 is three hours ahead, so 22:30 UTC is already 01:30 on
    // the 25th.
    EXPECT_EQ(StampOf(DateTime(2026, 12, 24, 22, 30, 0, DateTimeKind::Utc)), "2026-12-25T00:00:01.0000000");
}

TEST(DailyCalendar, DaysOpenOneAtATimeInOrder) {
    struct Row {
        const char* what;
        std::string stored;
        int last;
        DateTime now;
        int available, lastAfter;
    };
    const std::string dec24 = StampOf(Local(2026, 12, 24, 23, 59, 0));
    // An available day equal to the last one means nothing new has opened. The 23:59 claim is
    // stamped 00:00:01 on the 24th, so day 4 opens at 00:00:01 on the 25th, not a full day after
    // the tap. Once day 7 is over, the last day drops to 0 and day 1 is offered.
    const Row rows[] = {
        {"first launch", "", 0, Local(2026, 12, 24, 9, 0, 0), 1, 0},
        {"claimed at 23:59, checked at 00:00:00", dec24, 3, Local(2026, 12, 25, 0, 0, 0), 3, 3},
        {"claimed at 23:59, checked at 00:00:01", dec24, 3, Local(2026, 12, 25, 0, 0, 1), 4, 3},
        {"later the same day", dec24, 3, Local(2026, 12, 24, 23, 59, 59), 3, 3},
        {"five days away: only the next day", dec24, 3, Local(2026, 12, 29, 18, 0, 0), 4, 3},
        {"after the last day: day 1 again", dec24, 7, Local(2026, 12, 25, 8, 0, 0), 1, 0},
        {"the last day, the same day", dec24, 7, Local(2026, 12, 24, 23, 59, 30), 7, 7},
        {"clock set back before the claim", dec24, 3, Local(2026, 12, 20, 12, 0, 0), 3, 3},
        {"clock set back, then a day past the claim", dec24, 3, Local(2026, 12, 25, 0, 0, 2), 4, 3},
        {"a month later", dec24, 6, Local(2027, 1, 24, 12, 0, 0), 7, 6},
    };
    for (const Row& r : rows) {
        DailyCalendar::Check c = DailyCalendar::Evaluate(r.stored, r.last, kDays, r.now);
        EXPECT_EQ(c.availableReward, r.available) << r.what;
        EXPECT_EQ(c.lastReward, r.lastAfter) << r.what;
        EXPECT_EQ(c.firstLaunch, r.stored.empty()) << r.what;
        EXPECT_TRUE(c.problem.empty()) << r.what << ": " << c.problem;
    }
}

// Central European rules: clocks go forward at 02:00 on 29 March 2026 and back at
// 03:00 on 25 October 2026, so those calendar days last 23 and 25 hours.
TEST(DailyCalendar, ADaylightSavingNightIsStillOneDay) {
    // M3.5.0 and M10.5.0 are the last Sundays of March and October; /3 moves the autumn change
    // from the default 02:00 to 03:00.
    ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Row {
        const char* what;
        DateTime claim, now;
        double realHours;  // what the night really lasted, to show the fixture is such a night
        bool opens;
    };
    // In spring the stamp is 23:00:01 UTC and the next local 00:00:01 is 22:00:01 UTC, 23 hours
    // on. Counting 24 elapsed hours would open that day an hour late, and in autumn would open the
    // next one before midnight.
    const Row rows[] = {
        {"spring: 00:00:01 the next day, 23 real hours on", Local(2026, 3, 29, 21, 0, 0, 120),
         Local(2026, 3, 30, 0, 0, 1, 120), 23, true},
        {"spring: one second before", Local(2026, 3, 29, 21, 0, 0, 120), Local(2026, 3, 30, 0, 0, 0, 120), 23, false},
        {"autumn: 23:30 on the long day, 24.5 real hours on", Local(2026, 10, 25, 8, 0, 0, 60),
         Local(2026, 10, 25, 23, 30, 0, 60), 24.5, false},
        {"autumn: 00:00:01 the next day", Local(2026, 10, 25, 8, 0, 0, 60), Local(2026, 10, 26, 0, 0, 1, 60), 25, true},
    };
    for (const Row& r : rows) {
        const std::string stored = StampOf(r.claim);
        auto stamp = DateTime::ParseRoundTrip(stored);
        ASSERT_TRUE(stamp);
        // The stamp's text carries no offset, so the zone set above decides the real gap. The
        // tolerance of 0.01 hours is 36 seconds, enough to absorb the stamp's extra second.
        EXPECT_NEAR(r.now.SecondsSince(*stamp) / 3600.0, r.realHours, 0.01) << r.what;
        DailyCalendar::Check c = DailyCalendar::Evaluate(stored, 2, kDays, r.now);
        EXPECT_EQ(c.availableReward, r.opens ? 3 : 2) << r.what;
    }
}

TEST(DailyCalendar, DamagedStoredStateOffersTheNextDayAndSaysWhy) {
    const std::string dec24 = StampOf(Local(2026, 12, 24, 12, 0, 0));
    struct Row {
        const char* what;
        std::string stored;
        int last;
        DateTime now;
        int available, lastAfter;
    };
    // A last day outside the cycle is pulled to its nearest end: 12 acts as 7 and -4 as 0. An
    // unreadable or far-future stamp counts as an earlier day, so day 3 follows 2 at once instead
    // of staying shut until 2028 or 9999.
    const Row rows[] = {
        {"a day past the end, a day later", dec24, 12, Local(2026, 12, 25, 9, 0, 0), 1, 0},
        {"a day past the end, the same day", dec24, 12, Local(2026, 12, 24, 18, 0, 0), 7, 7},
        {"a negative day", dec24, -4, Local(2026, 12, 25, 9, 0, 0), 1, 0},
        {"a time that does not parse", "yesterday", 2, Local(2026, 12, 24, 18, 0, 0), 3, 2},
        {"a time that does not parse, at the end of the cycle", "2026-13-01T00:00:01.0000000", 7,
         Local(2026, 12, 24, 18, 0, 0), 1, 0},
        {"a stamp in the year 9999", "9999-12-31T00:00:01.0000000", 2, Local(2026, 12, 24, 18, 0, 0), 3, 2},
        {"a stamp two years ahead", "2028-12-26T00:00:01.0000000", 2, Local(2026, 12, 24, 18, 0, 0), 3, 2},
    };
    for (const Row& r : rows) {
        DailyCalendar::Check c = DailyCalendar::Evaluate(r.stored, r.last, kDays, r.now);
        EXPECT_EQ(c.availableReward, r.available) << r.what;
        EXPECT_EQ(c.lastReward, r.lastAfter) << r.what;
        EXPECT_FALSE(c.problem.empty()) << r.what;
    }
}

}  // namespace
