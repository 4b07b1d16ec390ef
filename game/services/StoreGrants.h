#pragma once
// What a store product gives inside the game, applied on the main thread once per
// store transaction.
//
// Coins are the one grant that adds up, so they are counted against the transaction:
// the new balance and a "this transaction was paid out" mark go into the settings
// store in one write, before the store is told the purchase is complete. A game
// stopped before that write gets the transaction handed over again at its next start
// and pays it then; one stopped after it finds the mark and only completes it. Either
// way the coins arrive exactly once.
//
// Everything else a product gives follows from owning it and is safe to apply again:
// the purchase flags (see PurchaseFlags) and the two arm skins of the packs.
#include <functional>
#include <string>

class StoreGrants {
public:
    // Coins a purchase of `productId` pays (0 for a product that pays none).
    static int CoinsOf(const std::string& productId);
    // The bonus pack or the optimal-choice pack.
    static bool IsPack(const std::string& productId);
    // Applies a transaction the store handed over. `paidNow` is true for a payment
    // the game has not taken yet (the receipt is still pending) and false for a
    // restored one, which brings back what owning gives but pays no coins again.
    // A payment is only taken when what it gives can be kept on disk; when the store
    // cannot keep anything this run, nothing is applied and `kept` is false: the caller
    // leaves the purchase pending for the next start.
    struct Taken {
        int coins = 0;     // paid out by this call (0 for a transaction paid before)
        bool kept = false;
    };
    static Taken Take(const std::string& productId, const std::string& transactionId, bool paidNow);
    static bool WasPaidOut(const std::string& transactionId);
    // Owning a pack owns its two arm skins (Arms7 and Arms10), without equipping them.
    static void EnsurePackSkins();
    // The key of a transaction's paid-out mark.
    // Told at the two moments a stop matters ("taking": the main thread has the
    // transaction, nothing is stored yet; "paid-out": the coins are stored, the store
    // not yet told). Tooling uses it to stop the game there for real.
    static inline std::function<void(const std::string& stage)> onStage;
    // Told after each transaction is taken (the interface refreshes what depends on it).
    static inline std::function<void(const std::string& productId)> onTaken;
    // Told when a payment was left with the store because nothing can be kept this run.
    static inline std::function<void(const std::string& productId)> onLeftPending;
    static std::string MarkKey(const std::string& transactionId) { return "IAPPaidTx_" + transactionId; }
};
