/*
 * Carries store answers over to the main thread and pays each purchase out there. Start registers
 * the catalogue; the store's answer is queued, and Update drains the queue, which moves the
 * connection from starting_ to controller and tells the listeners. A purchase records the awaited
 * product and its callback, ProcessPurchase matches them on the SDK thread, and TakeTransaction
 * pays out and confirms on the main thread. Both threads touch the awaited purchase and the
 * transaction sets, so these are used under purchaseMutex_.
 */
#include "game/services/IAPManager.h"

#include "engine/core/TypeBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/services/Bridge.h"
#include "game/services/StoreGrants.h"
#include "sdk/TestStore.h"

namespace TALMIRO {

GLOAM_DEFINE_COMPONENT(IAPManager)

void IAPManager::Awake() {
    // An instance that fails to register stays idle: Start and Update test the registration again,
    // so it neither opens the store nor drains its queue.
    if (!RegisterSingleton()) return;
    // The gaming-services core has nothing to start here: the test store stands alone.
    eng::Log::Info("iap") << "Gaming services initialised (environment \"production\")";
}

void IAPManager::Start() {
    if (IsRegisteredSingleton()) InitializePurchasing();
}

void IAPManager::Update() {
    if (IsRegisteredSingleton()) ExecuteOnMainThread->Drain();
}

void IAPManager::OnDestroy() {
    Singleton::OnDestroy();
    // Queued tasks capture this, so they are dropped before the members go away.
    ExecuteOnMainThread->Clear();
    std::lock_guard lock(purchaseMutex_);
    OnSuccessPurchase = nullptr;
    OnSuccessRestore = nullptr;
}

int IAPManager::AddIAPInitializedListener(std::function<void()> listener) {
    int id = nextListener_++;
    // Listeners run only from OnInitialized; one added after that is first called if the store is
    // started again. Ids count up from 1 and are not reused after a removal.
    _onIAPInitializedEvent.emplace_back(id, std::move(listener));
    return id;
}

void IAPManager::RemoveIAPInitializedListener(int id) {
    std::erase_if(_onIAPInitializedEvent, [id](const auto& l) { return l.first == id; });
}

void IAPManager::InitializePurchasing() {
    // starting_ is set from the first call until OnInitialized moves it to controller, so a second
    // call in between does not open another connection.
    if (IsInitialized() || starting_) return;
    std::vector<sdk::TestStore::Definition> definitions;
    // The catalogue is Bridge's, in its order.
    for (const ProductPurchase& p : Bridge::Catalogue())
        definitions.push_back({p.productID, p.purchaseType == ProductPurchaseType::Consumable});
    // Store answers come on the SDK thread while the main thread waits for them, so
    // this manager cannot go away under one; the weak queue tells whether it is gone.
    std::weak_ptr<sdk::ActionQueue> alive = ExecuteOnMainThread;
    sdk::TestStore::Listener l;
    l.onInitialized = [this, alive](const std::vector<sdk::StoreProduct>& products) {
        if (auto q = alive.lock()) q->Enqueue([this, products] { OnInitialized(products); });
    };
    l.onInitializeFailed = [](const std::string& reason, const std::string& message) {
        eng::Log::Info("iap") << "Purchasing failed to initialize. Reason: " << reason << "."
                              << (message.empty() ? "" : " More details: " + message);
    };
    l.processPurchase = [this, alive](const sdk::StoreProduct& p, const std::string& tx) {
        return alive.lock() ? ProcessPurchase(p, tx) : false;  // left pending for the next start
    };
    l.onPurchaseFailed = [this, alive](const sdk::StoreProduct& p, const std::string& reason) {
        if (alive.lock()) OnPurchaseFailed(p, reason);
    };
    starting_ = sdk::TestStore::Create(std::move(l));
    starting_->Initialize(definitions);
}

void IAPManager::OnInitialized(const std::vector<sdk::StoreProduct>& products) {
    eng::Log::Info("iap") << "In-App Purchasing successfully initialized";
    // The controller and the flag are set before the listeners run, so a listener can already ask
    // for prices or start a purchase.
    controller = starting_;
    starting_.reset();
    initialized_ = true;
    std::string list;
    for (const sdk::StoreProduct& p : products) {
        // Unavailable products are left out of this log list only; Product still finds them, and
        // Purchase checks availability itself.
        if (!p.availableToPurchase) continue;
        list += "\n" + p.title + " - " + p.description + " - " + p.isoCurrencyCode + " - " + std::to_string(p.price) +
                " - " + p.priceText + " - " + p.transactionId + " - " + p.receipt;
    }
    eng::Log::Debug("iap") << "Available Products:" << list;
    // The loop runs over a copy, so a listener may add or remove listeners while it is called. One
    // removed during the round is still called in that round.
    auto listeners = _onIAPInitializedEvent;
    for (auto& [id, listener] : listeners)
        if (listener) listener();
}

// Gives a copy of the store's entry. Both an unknown id and a store that is not ready yet come
// back as nullopt.
std::optional<sdk::StoreProduct> IAPManager::Product(const std::string& id) const {
    if (!controller) return std::nullopt;
    for (const sdk::StoreProduct& p : controller->Products())
        if (p.id == id) return p;
    return std::nullopt;
}

void IAPManager::PurchaseProduct(const std::string& productID, std::function<void()> successAction) {
    {
        // The awaited product and callback are in place before the store is asked, because its
        // answer comes on another thread and looks for them there. A new purchase replaces a
        // callback still waiting.
        std::lock_guard lock(purchaseMutex_);
        OnSuccessPurchase = std::move(successAction);
        kProductID = productID;
    }
    // Called after the lock is released: the forget step in Purchase takes the same mutex, which
    // is not recursive, so holding it here would deadlock.
    Purchase(productID);
}

void IAPManager::Purchase(const std::string& productID) {
    // Each early exit must run this. Otherwise the callback of a purchase that never started would
    // wait on and run for a later transaction of the same product.
    auto forget = [this] {
        std::lock_guard lock(purchaseMutex_);
        kProductID.clear();
        OnSuccessPurchase = nullptr;
    };
    if (!IsInitialized()) {
        eng::Log::Info("iap") << "BuyProductID FAIL. Not initialized.";
        return forget();
    }
    std::optional<sdk::StoreProduct> p = Product(productID);
    if (!p || !p->availableToPurchase) {
        eng::Log::Info("iap")
            << "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase";
        return forget();
    }
    eng::Log::Info("iap") << "Purchasing product asychronously: '" << productID << "'";
    controller->InitiatePurchase(productID);
}

// On the SDK thread. A transaction seen for the first time stays open (false): the
// main thread takes it (StoreGrants) and only then tells the store it is complete, so
// a game stopped in between is handed the same transaction again at its next start.
bool IAPManager::ProcessPurchase(const sdk::StoreProduct& product, const std::string& transactionId) {
    std::lock_guard lock(purchaseMutex_);
    // insert reports false for an id already in the set, so a repeat queues no second payout. If a
    // transaction arrives twice before the main thread has run, both calls return false and one
    // task is queued; a third call after TakeTransaction has confirmed it returns true.
    if (!processedTransactions_.insert(transactionId).second) {
        eng::Log::Info("iap") << "transaction " << transactionId << " of '" << product.id << "' was taken already";
        return confirmedTransactions_.count(transactionId) > 0;
    }
    std::function<void()> grant;
    // Only the awaited product picks up the callback. A transaction of another product is queued
    // with an empty grant: it is still paid out, but no caller is told.
    if (product.id == kProductID) {
        eng::Log::Info("iap") << "Purchase Success - Product: '" << product.id << "'";
        grant = std::move(OnSuccessPurchase);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        OnSuccessPurchase = nullptr;
    }
    kProductID.clear();
    ExecuteOnMainThread->Enqueue(
        [this, product, transactionId, grant] { TakeTransaction(product.id, transactionId, grant); });
    return false;
}

void IAPManager::TakeTransaction(const std::string& productId, const std::string& transactionId,
                                 const std::function<void()>& grant) {
    const std::string state = controller ? controller->ReceiptState(transactionId) : std::string();
    if (state.empty()) {
        eng::Log::Info("iap") << "transaction " << transactionId << " of '" << productId
                              << "' has no receipt in the store; nothing to take";
    } else {
        // Only a pending receipt is confirmed in the store below. Any other state still goes
        // through StoreGrants, which is told that the payment is not a new one.
        const bool paidNow = state == "pending";
        if (StoreGrants::onStage) StoreGrants::onStage("taking");
        const StoreGrants::Taken taken = StoreGrants::Take(productId, transactionId, paidNow);
        if (paidNow && !taken.kept) {
            // Nothing of it could be kept: the store keeps the payment pending and hands
            // it over again at the next start, when it is paid out for good.
            eng::Log::Info("iap") << "the purchase of '" << productId << "' (" << transactionId
                                  << ") will be finished when progress can be saved";
            if (StoreGrants::onLeftPending) StoreGrants::onLeftPending(productId);
            // Leaving here skips the confirmed mark, so ProcessPurchase keeps answering false for
            // this transaction.
            return;
        }
        if (StoreGrants::onStage) StoreGrants::onStage("paid-out");
        if (paidNow) controller->ConfirmPendingPurchase(transactionId);
    }
    {
        // The lock covers the insert alone. The callbacks below run without it, since a grant that
        // starts another purchase takes the same mutex.
        std::lock_guard lock(purchaseMutex_);
        confirmedTransactions_.insert(transactionId);
    }
    if (StoreGrants::onTaken) StoreGrants::onTaken(productId);
    if (state.empty()) return;
    if (grant) {
        // Counts callbacks run, not payouts: a payment nobody was waiting for leaves the number
        // unchanged.
        ++purchasesGranted;
        grant();
    }
}

void IAPManager::OnPurchaseFailed(const sdk::StoreProduct& product, const std::string& reason) {
    eng::Log::Info("iap") << "Purchase failed - Product: '" << product.id << "', PurchaseFailureReason: " << reason;
    // Nothing was bought: forget the awaited purchase, so no later transaction runs its grant.
    std::lock_guard lock(purchaseMutex_);
    // A failure reported for some other product leaves the awaited purchase alone.
    if (product.id == kProductID) {
        kProductID.clear();
        OnSuccessPurchase = nullptr;
    }
}

void IAPManager::Restore(std::function<void()> successAction, std::function<void()> failedAction) {
    if (!IsInitialized()) {
        eng::Log::Info("iap") << "Restore FAIL. Not initialized.";
        // Here the failure callback runs at once, inside the call; a failure reported by the store
        // is queued and runs in a later Update.
        if (failedAction) failedAction();
        return;
    }
    {
        std::lock_guard lock(purchaseMutex_);
        OnSuccessRestore = std::move(successAction);
    }
    // The test store restores on every platform, as the phone stores do.
    std::weak_ptr<sdk::ActionQueue> alive = ExecuteOnMainThread;
    controller->RestoreTransactions([this, alive, failedAction](bool ok, const std::string& error) {
        // The queue is locked first, and this is not touched if it is gone. Holding q also keeps
        // the queue alive until the answer has been passed on.
        auto q = alive.lock();
        if (!q) return;
        if (!ok) {
            eng::Log::Info("iap") << "Restore Failed with error: " << error;
            if (failedAction) q->Enqueue(failedAction);
            return;
        }
        q->Enqueue([this] {
            std::function<void()> done;
            {
                std::lock_guard lock(purchaseMutex_);
                // The callback is taken out under the lock and called after it is released, so it
                // may itself call Restore. The counter goes up even when no callback was given.
                done = std::move(OnSuccessRestore);
                OnSuccessRestore = nullptr;
            }
            ++restoresCompleted;
            if (done) done();
        });
        eng::Log::Info("iap") << "Restore Successful";
    });
}

bool IAPManager::IsPurchased(const std::string& productID) const {
    // False also means that the store is not ready or does not know the product, so a false before
    // initialisation does not prove that the player owns nothing.
    return IsInitialized() && Product(productID) && controller->HasReceipt(productID);
}

bool IAPManager::IsSubscribed(const std::string& subscriptionID) const {
    std::optional<sdk::StoreProduct> p = Product(subscriptionID);
    if (!p || p->receipt.empty()) return false;
    // The receipt is parsed only to name the store in the log line. Text that is not valid JSON,
    // or has no usable "Store" field, leaves "unknown".
    std::string store = "unknown";
    try {
        store = nlohmann::json::parse(p->receipt).value("Store", store);
    } catch (const nlohmann::json::exception&) {
    }
    eng::Log::Error("iap") << "This product is not available for the subscription manager class, only products that "
                              "are purchased by the store "
                           << store << " are supported.";
    return false;
}

std::optional<std::string> IAPManager::GetProductPrice(const std::string& productId) const {
    if (!IsInitialized()) {
        eng::Log::Error("iap") << "IAPManager is not initialized.";
        return std::nullopt;
    }
    std::optional<sdk::StoreProduct> p = Product(productId);
    if (!p) {
        eng::Log::Error("iap") << "Product not found: " << productId;
        return std::nullopt;
    }
    return p->priceText;
}

void IAPManager::RestartStore() {
    // Both pointers and the flag have to be reset, or InitializePurchasing would return at once.
    // The transaction sets are emptied so that receipts handed over again count as seen for the
    // first time. Listeners stay registered and are called again.
    controller.reset();
    starting_.reset();
    initialized_ = false;
    {
        std::lock_guard lock(purchaseMutex_);
        processedTransactions_.clear();
        confirmedTransactions_.clear();
        kProductID.clear();
        OnSuccessPurchase = nullptr;
    }
    InitializePurchasing();
}

}  // namespace TALMIRO
