#pragma once
// The one way the shop and the pack popups pay coins and show the coin counter:
// Fly() adds coins to the balance (unless the store has stored them already with their
// transaction) and plays the coin fly from a point into the counter; while one runs
// IsFlying() is true, and the buttons that pay or close ignore taps.
#include <functional>

#include "engine/core/Math.h"

class CoinFly {
public:
    static void Fly(eng::Vec3 from, int coins, bool alreadyStored, std::function<void()> done = {});
    static bool IsFlying();
    static void ShowCounter();
    static void HideCounter();

    // Flies started this run, and the coins of the last one (for probes).
    static inline int flies = 0;
    static inline int lastCoins = 0;
    // A new game in this process.
    static void Reset() {
        flies = 0;
        lastCoins = 0;
    }
};
