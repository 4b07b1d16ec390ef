#pragma once
// The one place the room game spends coins (room items and vehicles alike): the
// balance is checked, what is bought is stored, and only then are the coins taken,
// through the screen controller's coin change. Nothing that could refuse the item
// runs after the coins are gone.
//
// Between the two writes a killed game has stored the item and kept its coins: the
// player never pays for something the store does not hold.
#include <functional>

class RoomPurchase {
public:
    // The stored balance the room game may spend.
    static int Balance();
    // False (and nothing stored, nothing taken) when the balance is under `price`;
    // `store` writes what is bought.
    static bool SpendCoins(int price, const std::function<void()>& store);
    // Coins spent by the room game this run (for the probes).
    static inline int spentThisRun = 0;
};
