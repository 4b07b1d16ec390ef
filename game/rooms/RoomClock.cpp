/*
 * Works out how long ago the room's coins were last claimed, taking the present from a clock that
 * can be replaced. Reading can also write: with no usable time stored, the present moment is saved
 * through SectionSettings and returned.
 */
#include "game/rooms/RoomClock.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/meta/SectionSettings.h"

namespace {
constexpr const char* kClaimKey = "RoomClaimCoinLastTimeKey";
}

void RoomClock::SetClock(std::function<DateTime()> clock) { clock_ = std::move(clock); }

DateTime RoomClock::Now() { return clock_ ? clock_() : DateTime::Now(); }

DateTime RoomClock::LastClaimed() {
    const std::string text = eng::Prefs::GetString(kClaimKey, "");
    if (text.empty() || !eng::Prefs::HasKey(kClaimKey)) {
        const DateTime now = Now();
        SectionSettings::SetRoomCoinLastClaimed(now);
        return now;
    }
    if (auto t = DateTime::ParseRoundTrip(text)) return *t;
    eng::Log::Warn("room") << kClaimKey << " holds '" << text << "', not a time; the coin clock starts again now";
    const DateTime now = Now();
    SectionSettings::SetRoomCoinLastClaimed(now);
    return now;
}

// The fraction is kept: 90 seconds after a claim this gives 1.5.
double RoomClock::MinutesSinceClaim() { return Now().SecondsSince(LastClaimed()) / 60.0; }
