#pragma once
// The stand-in platform store: the game's seven products with titles and prices, a
// confirm sheet for every purchase, receipts kept across runs (ReceiptBook), restore
// of owned non-consumables, and refunds switched on in the configuration for testing.
// It answers the way a purchasing SDK does, through a listener called on the SDK
// thread. A paid transaction stays pending until the listener says it is complete;
// pending ones are handed over again at the next start.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ReceiptBook.h"

namespace sdk {

struct StoreProduct {
    std::string id;
    bool consumable = false;
    std::string title;
    std::string description;
    std::string isoCurrencyCode = "USD";
    double price = 0;
    std::string priceText;
    bool availableToPurchase = true;
    std::string transactionId;  // of its receipt, when it has one
    std::string receipt;        // the receipt's JSON, when it has one
};

class TestStore : public std::enable_shared_from_this<TestStore> {
public:
    struct Listener {
        std::function<void(const std::vector<StoreProduct>&)> onInitialized;
        std::function<void(const std::string& reason, const std::string& message)> onInitializeFailed;
        // Returns true when the purchase is complete (the store then closes the transaction).
        std::function<bool(const StoreProduct&, const std::string& transactionId)> processPurchase;
        std::function<void(const StoreProduct&, const std::string& reason)> onPurchaseFailed;
    };
    struct Definition {
        std::string id;
        bool consumable = false;
    };

    static std::shared_ptr<TestStore> Create(Listener listener);
    // The built-in products (id, title, description, price) the definitions are matched against.
    static const std::vector<StoreProduct>& Catalogue();

    // Opens the receipts, applies configured refunds and answers after the configured delay.
    void Initialize(const std::vector<Definition>& products);
    bool IsInitialized() const;
    // Main thread: shows the confirm sheet; the answer comes through the listener.
    void InitiatePurchase(const std::string& productId);
    // Hands every owned non-consumable to processPurchase again, then `done(ok, error)`.
    void RestoreTransactions(std::function<void(bool ok, const std::string& error)> done);
    std::vector<StoreProduct> Products() const;
    bool HasReceipt(const std::string& productId) const;
    // The state of a transaction's receipt ("pending", "complete", ...; "" when unknown).
    std::string ReceiptState(const std::string& transactionId) const;
    // Closes a transaction the listener left pending (it has taken the purchase since).
    void ConfirmPendingPurchase(const std::string& transactionId);
    ReceiptBook& Receipts() { return receipts_; }

private:
    explicit TestStore(Listener listener) : listener_(std::move(listener)) {}
    void Deliver(const StoreProduct& product, const std::string& transactionId);
    std::optional<StoreProduct> Find(const std::string& id) const;

    Listener listener_;
    ReceiptBook receipts_;
    mutable std::mutex mutex_;
    std::vector<StoreProduct> products_;
    bool initialized_ = false;
    bool sheetOpen_ = false;
};

}  // namespace sdk
