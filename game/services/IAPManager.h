#pragma once
// Connects the game to the store: registers Bridge's catalogue, starts purchases and
// restores, answers ownership, subscriptions and prices, and runs the caller's
// success callback on the main thread. Game code reaches it only through Bridge.
//
// A purchase is granted once per transaction, and only after the store reports it
// paid: a cancelled or failed purchase forgets the awaited product and its callback,
// so a later transaction can never run a stale grant; a transaction seen before (a
// restore, a redelivery) grants nothing again. What a product gives in the game is
// stored (StoreGrants) before the store is told the transaction is complete, also for
// a payment no screen is waiting for (one the game stopped under), so a stop at any
// moment neither loses nor doubles it.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/services/Singleton.h"
#include "sdk/ActionQueue.h"

namespace sdk {
class TestStore;
struct StoreProduct;
}  // namespace sdk

namespace TALMIRO {

class IAPManager : public Singleton<IAPManager> {
    GLOAM_COMPONENT(IAPManager)
public:
    // The store connection (the stand-in store here); set when initialisation succeeds.
    std::shared_ptr<sdk::TestStore> controller;
    std::string kProductID;
    std::function<void()> OnSuccessPurchase;
    std::function<void()> OnSuccessRestore;
    std::shared_ptr<sdk::ActionQueue> ExecuteOnMainThread = std::make_shared<sdk::ActionQueue>();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool IsInitialized() const { return initialized_ && controller; }
    // Raised once when the store is initialised (on the main thread).
    int AddIAPInitializedListener(std::function<void()> listener);
    void RemoveIAPInitializedListener(int id);
    void InitializePurchasing();
    void PurchaseProduct(const std::string& productID, std::function<void()> successAction);
    void Purchase(const std::string& productID);
    void Restore(std::function<void()> successAction, std::function<void()> failedAction = nullptr);
    bool IsPurchased(const std::string& productID) const;
    bool IsSubscribed(const std::string& subscriptionID) const;
    std::optional<std::string> GetProductPrice(const std::string& productId) const;

    // Starts the store again on the same receipts (what the next start of the game does).
    void RestartStore();
    int purchasesGranted = 0;
    int restoresCompleted = 0;

    // The store's side (called on the SDK thread): a paid transaction, returning
    // true when it is complete; a purchase that did not go through.
    bool ProcessPurchase(const sdk::StoreProduct& product, const std::string& transactionId);
    void OnPurchaseFailed(const sdk::StoreProduct& product, const std::string& reason);

private:
    void OnInitialized(const std::vector<sdk::StoreProduct>& products);
    std::optional<sdk::StoreProduct> Product(const std::string& id) const;
    // Main thread: pays the transaction out once, closes it in the store, then runs
    // the awaited purchase's callback.
    void TakeTransaction(const std::string& productId, const std::string& transactionId,
                         const std::function<void()>& grant);

    bool initialized_ = false;
    std::vector<std::pair<int, std::function<void()>>> _onIAPInitializedEvent;
    int nextListener_ = 1;
    // kProductID and OnSuccessPurchase are read by store answers on the SDK thread.
    mutable std::mutex purchaseMutex_;
    std::set<std::string> processedTransactions_;
    std::set<std::string> confirmedTransactions_;
    std::shared_ptr<sdk::TestStore> starting_;
};

}  // namespace TALMIRO
