#pragma once
// The one way the shop and the pack popups pay coins and show the coin counter.
// Fly() adds coins to the balance (unless the store has stored them already) and
// plays the flying-coin effect from a point; while it runs IsFlying() is true, and the
// buttons that pay or close ignore taps.
#include <functional>

#include "engine/core/Math.h"

class CoinFly {
public:
    // Icons a payout of `coins` flies: one per unit up to 8, always 8 above, of at
    // most 25 units.
    static int IconsFor(int coins);
    static void Fly(eng::Vec3 from, int coins, bool alreadyStored, std::function<void()> done = {});
    static bool IsFlying();
    static void ShowCounter();
    static void HideCounter();
    static bool CounterShowing() { return counterShowing_; }
    // A new game in this process: no fly is running.
    static void Reset() {
        flying_ = false;
        ++serial_;
        counterShowing_ = false;
    }

    // The last fly, for probes.
    static inline int lastIcons = 0;
    static inline int lastCoins = 0;
    static inline int flies = 0;
    static constexpr float kFlySeconds = 1.0f;

private:
    static inline bool flying_ = false;
    static inline int serial_ = 0;
    static inline bool counterShowing_ = false;
};
