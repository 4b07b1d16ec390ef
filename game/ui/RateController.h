#pragma once
// When to ask for a store rating: after a win on levels 6, 16 and 36, at most once per
// listed level, never at or below the last level it was asked at, and never again once
// the player went to the store page. The asking itself is the rating popup's.
#include <array>

class RateController {
public:
    static constexpr std::array<int, 3> kRateLevels{6, 16, 36};
    static constexpr float kShowDelay = 0.5f;

    // Called 0.25 s after the win popup opens.
    static void CheckRateStatus();
    static void ShowRatePopup();

    static bool HasRate();
    static void SetHasRate(bool v);
    static int RateLevel();
    static void SetRateLevel(int v);
};
