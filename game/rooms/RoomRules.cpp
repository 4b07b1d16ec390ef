/*
 * Pure arithmetic for the room game, with no scene or stored state: results follow from the
 * arguments, except OtherSpot, which also draws a random number.
 */
#include "game/rooms/RoomRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

int RoomRules::OpenLevel(int roomId) {
    if (roomId == 2) return 30;
    if (roomId >= 3) return 60;
    return 1;
}

bool RoomRules::IsRoomOpen(int roomId, int biggestPlayLevel) { return biggestPlayLevel >= OpenLevel(roomId); }

int RoomRules::CoinsEarned(double minutesSinceClaim) {
    // A clock set back reads as no time away at all.
    if (!(minutesSinceClaim > 0)) return 0;
    const double whole = std::floor(minutesSinceClaim);
    // Tested before the cast, so a huge absence cannot overflow int. Below it, 104 minutes already
    // give 104 / 5 = 20.
    if (whole >= 105) return kMaxIdleCoins;
    return std::min(kMaxIdleCoins, static_cast<int>(whole) / kMinutesPerCoin);
}

int RoomRules::CoinsToSpawn(double minutesSinceClaim, int coinsOnFloor) {
    return std::max(0, CoinsEarned(minutesSinceClaim) - std::max(0, coinsOnFloor));
}

int RoomRules::SortingOrder(float worldY, float offset) {
    // A greater height gives a smaller order: height 120.5 with offset 0 truncates 4879.5 to 4879.
    return static_cast<int>(std::trunc(5000.0f - worldY + offset));
}

RoomRules::Swipe RoomRules::CheckSwipe(eng::Vec2 previous, eng::Vec2 current, double elapsed, float threshold,
                                       float timeThreshold) {
    Swipe s;
    if (elapsed > timeThreshold) return s;
    const float dx = current.x - previous.x, dy = current.y - previous.y;
    if (std::fabs(dx) > threshold) (dx > 0 ? s.right : s.left) = true;
    if (std::fabs(dy) > threshold) (dy > 0 ? s.up : s.down) = true;
    return s;
}

int RoomRules::OtherSpot(int count, int current) {
    if (count < 2) return std::clamp(current, 0, std::max(count - 1, 0));
    // Draw among the others only, so the walk never "arrives" where it stands.
    int pick = eng::Random::Range(0, count - 2);
    // Shifts draws past the gap left by current: with count 4 and current 1, 0 stays 0, 1 becomes
    // 2 and 2 becomes 3.
    if (current >= 0 && current < count && pick >= current) ++pick;
    return pick;
}
