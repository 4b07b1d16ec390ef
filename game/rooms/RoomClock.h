#pragma once
// The wall clock the idle coins are counted by. Tests and scenarios put their own in;
// an empty function restores the machine's local clock.
#include <functional>

#include "game/meta/DateTime.h"

class RoomClock {
public:
    static void SetClock(std::function<DateTime()> clock);
    static DateTime Now();
    // When the room's coins were last picked up. The first reading ever starts the
    // coin clock at that moment (by this clock) and stores it; a stored time that
    // does not read back (a hand-edited store) is logged once and restarts it now.
    static DateTime LastClaimed();
    static double MinutesSinceClaim();

private:
    static inline std::function<DateTime()> clock_;
};
