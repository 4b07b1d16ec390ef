#pragma once
// The one place the room game spends coins (room items and vehicles alike). The price
// and what it buys are one Wallet transaction under the store's write lock: the
// balance is asked inside it, `store` writes the item, the coins are taken, and all of
// it is kept together or not at all. A game killed at any moment has either paid and
// holds the item, or holds its coins and not the item; another copy of the game on the
// same data folder cannot spend the same coins in between.
#include <functional>
#include <string>

class RoomPurchase {
public:
    // The stored balance the room game may spend.
    static int Balance();
    // False (nothing stored, nothing taken) when the balance is under `price`. `store`
    // runs inside the transaction and writes what is bought from what the store holds
    // now (it may run twice, see eng::Prefs::Transact); what the screens show follows
    // once this answers true.
    static bool SpendCoins(int price, const std::function<void()>& store);
    // Coins spent by the room game this run (for the probes).
    static inline int spentThisRun = 0;
    // Told "room-stored" inside the transaction, once the item is written and before the
    // coins are taken (the kill checks stop the game there).
    static inline std::function<void(const std::string&)> onStage;
};
