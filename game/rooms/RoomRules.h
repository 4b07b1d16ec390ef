#pragma once
// The room game's small rules, apart from any scene so they can be checked alone:
// which rooms the player's progress opens, how many idle coins the time away has
// earned, the depth order of the isometric rooms and the swipe test.
#include <vector>

#include "engine/core/Math.h"

class RoomRules {
public:
    static constexpr int kRoomCount = 3;
    static constexpr int kItemPrice = 200;
    // One coin per five minutes away, and never more than this many waiting.
    static constexpr int kMinutesPerCoin = 5;
    static constexpr int kMaxIdleCoins = 20;
    static constexpr float kCoinCheckSeconds = 10.0f;

    // The level of progress (BiggestPlayLevel) a room needs: 1, 30 and 60.
    static int OpenLevel(int roomId);
    static bool IsRoomOpen(int roomId, int biggestPlayLevel);

    // Coins the time since the last pick-up has earned: a coin per 5 whole minutes
    // under 105 minutes, then the full 20.
    static int CoinsEarned(double minutesSinceClaim);
    // Coins to spawn now so that the floor holds what was earned and no more.
    static int CoinsToSpawn(double minutesSinceClaim, int coinsOnFloor);

    // Lower on screen is nearer: the sorting order of an object at world height `y`.
    static int SortingOrder(float worldY, float offset);

    struct Swipe {
        bool left = false, right = false, up = false, down = false;
        bool Any() const { return left || right || up || down; }
    };
    // Between two consecutive held frames (positions in screen pixels), `elapsed`
    // seconds after the press: a move of more than `threshold` pixels on an axis
    // within `timeThreshold` seconds of the press is a swipe on that axis.
    static Swipe CheckSwipe(eng::Vec2 previous, eng::Vec2 current, double elapsed, float threshold,
                            float timeThreshold);

    // Another spot of `count` than `current`, drawn uniformly; `current` itself when
    // there is no other (count < 2).
    static int OtherSpot(int count, int current);
};
