/*
 * Plays a platform store on top of a receipt book. Initialize matches the game's definitions
 * against the catalogue, then hands over the products and any receipts still pending.
 * InitiatePurchase checks the product, shows the confirm sheet and, once paid, writes a receipt
 * before Deliver offers it to the listener. The listener's answer, or a later
 * ConfirmPendingPurchase, closes the transaction. Listener calls run on the SDK thread, and the
 * mutex covers the product list and the two flags but is not held during those calls.
 */
#include "sdk/TestStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "sdk/ConfirmSheet.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkRun.h"
#include "sdk/SdkOverlay.h"
#include "sdk/SdkThread.h"

namespace sdk {

const std::vector<StoreProduct>& TestStore::Catalogue() {
    static const std::vector<StoreProduct> products = {
        {"gloamreach_noads", false, "Remove Ads", "No more adverts between levels", "USD", 2.99, "$2.99"},
        {"gloamreach_bonuspack", false, "Bonus Pack", "8000 coins, two arm skins and no adverts", "USD", 9.99, "$9.99"},
        {"gloamreach_optimalchoicepack", false, "Optimal Choice Pack", "9000 coins, two arm skins and no adverts", "USD",
         12.99, "$12.99"},
        {"gloamreach_coin_500", true, "500 Coins", "A handful of coins", "USD", 0.99, "$0.99"},
        {"gloamreach_coin_1500", true, "1500 Coins", "A bag of coins", "USD", 2.99, "$2.99"},
        {"gloamreach_coin_4050", true, "4050 Coins", "A chest of coins", "USD", 4.99, "$4.99"},
        {"gloamreach_coin_8500", true, "8500 Coins", "A treasure of coins", "USD", 9.99, "$9.99"},
    };
    return products;
}

std::shared_ptr<TestStore> TestStore::Create(Listener listener) {
    return std::shared_ptr<TestStore>(new TestStore(std::move(listener)));
}

void TestStore::Initialize(const std::vector<Definition>& definitions) {
    receipts_.Open(SdkRun::DataDir() / "settings.sqlite");
    const SdkConfig& config = SdkConfig::Current();
    // Refunds are applied before any product is handed out, so the receipts attached in Products
    // already reflect them.
    for (const std::string& id : config.refunded)
        if (int n = receipts_.Refund(id)) eng::Log::Info("sdk") << "test store: refunded " << n << " receipt(s) of " << id;
    std::vector<StoreProduct> products;
    for (const Definition& d : definitions) {
        StoreProduct p;
        p.id = d.id;
        p.consumable = d.consumable;
        p.title = d.id;
        // A definition with no catalogue entry is still listed, with its id as title, but buying
        // it ends in ProductUnavailable.
        p.availableToPurchase = false;  // not configured in the store
        for (const StoreProduct& known : Catalogue())
            if (known.id == d.id) p = known, p.consumable = d.consumable;
        // Only the displayed text is replaced. A configured text for gloamreach_coin_500 changes
        // priceText, while price stays 0.99.
        if (auto price = config.prices.find(d.id); price != config.prices.end()) p.priceText = price->second;
        products.push_back(p);
    }
    auto self = shared_from_this();
    SdkThread::Get().Post(config.storeInitDelay, [self, products] {
        {
            std::lock_guard lock(self->mutex_);
            // The list must be in place before the calls below, since Products and Find read it.
            // They also lock this mutex, which is not recursive, so the lock ends with this block.
            self->products_ = products;
            self->initialized_ = true;
        }
        // The game learns its products first, then receives purchases of them. A pending receipt
        // whose product is not defined is skipped and stays pending.
        if (self->listener_.onInitialized) self->listener_.onInitialized(self->Products());
        // Paid but never taken by the game (it stopped in between): hand them over again.
        for (const Receipt& r : self->receipts_.WithState("pending"))
            if (auto p = self->Find(r.productId)) self->Deliver(*p, r.transactionId);
    });
}

bool TestStore::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

std::optional<StoreProduct> TestStore::Find(const std::string& id) const {
    std::lock_guard lock(mutex_);
    for (const StoreProduct& p : products_)
        if (p.id == id) return p;
    return std::nullopt;
}

std::vector<StoreProduct> TestStore::Products() const {
    std::vector<StoreProduct> out;
    {
        std::lock_guard lock(mutex_);
        out = products_;
    }
    for (StoreProduct& p : out) {
        for (const Receipt& r : receipts_.All()) {
            // Consumed receipts and those in other states leave the product without a receipt.
            // When several match, the last one in the book's order wins.
            if (r.productId != p.id || (r.state != "pending" && r.state != "complete")) continue;
            p.transactionId = r.transactionId;
            p.receipt = nlohmann::json{{"Store", "TestStore"}, {"TransactionID", r.transactionId},
                                       {"Payload", p.id}}.dump();
        }
    }
    return out;
}

bool TestStore::HasReceipt(const std::string& productId) const { return receipts_.Owns(productId); }

std::string TestStore::ReceiptState(const std::string& transactionId) const {
    for (const Receipt& r : receipts_.All())
        if (r.transactionId == transactionId) return r.state;
    return "";
}

void TestStore::ConfirmPendingPurchase(const std::string& transactionId) {
    // Acts on pending receipts only, so a second call or an unknown id changes nothing. A
    // consumable becomes consumed and can be bought again; anything else becomes complete, which
    // is the state RestoreTransactions looks for.
    for (const Receipt& r : receipts_.All())
        if (r.transactionId == transactionId && r.state == "pending")
            receipts_.SetState(transactionId, r.consumable ? "consumed" : "complete");
}

void TestStore::Deliver(const StoreProduct& product, const std::string& transactionId) {
    // Without a handler, or when it returns false, the receipt stays pending until
    // ConfirmPendingPurchase closes it or the next Initialize offers it again.
    bool complete = listener_.processPurchase ? listener_.processPurchase(product, transactionId) : false;
    if (complete) receipts_.SetState(transactionId, product.consumable ? "consumed" : "complete");
}

void TestStore::InitiatePurchase(const std::string& productId) {
    auto self = shared_from_this();
    std::optional<StoreProduct> product = Find(productId);
    // Failures are posted rather than called directly, so the listener hears them on the SDK
    // thread after a later Pump. The product is copied, as the caller's is gone by then.
    auto fail = [self](StoreProduct p, std::string reason) {
        SdkThread::Get().Post(0, [self, p, reason] {
            if (self->listener_.onPurchaseFailed) self->listener_.onPurchaseFailed(p, reason);
        });
    };
    // Before the store has initialized the product list is empty, so every id ends here. The
    // listener still gets a product carrying the id that was asked for.
    if (!product || !product->availableToPurchase) {
        StoreProduct missing;
        missing.id = productId;
        fail(product.value_or(missing), "ProductUnavailable");
        return;
    }
    if (!product->consumable && HasReceipt(productId)) {
        fail(*product, "DuplicateTransaction");  // owned already: restore brings it back
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // One sheet at a time, for all products. The flag is set under the same lock as the test,
        // so two calls cannot both pass.
        if (sheetOpen_) {
            fail(*product, "ExistingPurchasePending");
            return;
        }
        sheetOpen_ = true;
    }
    PurchaseOutcome scriptedOutcome = SdkConfig::Current().purchase;
    std::optional<bool> scriptedBuy;
    // A scripted failure still answers yes on the sheet. Fail gives true and ends below as
    // PaymentDeclined; Cancel gives false and ends as UserCancelled. With a player present it
    // stays empty and the tap decides.
    if (SdkOverlay::Scripted()) scriptedBuy = scriptedOutcome != PurchaseOutcome::Cancel;
    StoreProduct p = *product;
    auto answered = [self, p, fail, scriptedOutcome](bool bought) {
        {
            std::lock_guard lock(self->mutex_);
            // Cleared before the result is looked at, so each way out of this callback allows
            // another purchase.
            self->sheetOpen_ = false;
        }
        if (!bought) return fail(p, "UserCancelled");
        // The configured failure stands for a declined payment, also when a player taps Buy.
        if (scriptedOutcome == PurchaseOutcome::Fail) return fail(p, "PaymentDeclined");
        // The receipt is stored before delivery is posted. If the game stops in between, the next
        // Initialize finds the payment and delivers it. An empty transaction id means nothing was
        // stored, so nothing is delivered.
        std::string tx = self->receipts_.Add(p.id, p.consumable);
        if (tx.empty()) return fail(p, "Unknown");
        eng::Log::Info("sdk") << "test store: paid for " << p.id << " (" << tx << ")";
        SdkThread::Get().Post(0, [self, p, tx] { self->Deliver(p, tx); });
    };
    // When no sheet can be shown, the purchase is answered as cancelled. Otherwise sheetOpen_
    // would stay set and later purchases would fail with ExistingPurchasePending.
    if (!ConfirmSheet::Show(p.title, p.description, p.priceText, scriptedBuy, answered)) answered(false);
}

void TestStore::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    auto self = shared_from_this();
    SdkThread::Get().Post(SdkConfig::Current().storeInitDelay, [self, done] {
        for (const Receipt& r : self->receipts_.WithState("complete"))
            if (!r.consumable)
                if (auto p = self->Find(r.productId)) {
                    // The return value is not used, because these receipts are already complete
                    // and restoring changes no state.
                    if (self->listener_.processPurchase) self->listener_.processPurchase(*p, r.transactionId);
                }
        // Runs last in the same piece of work, so the restored purchases have all been handed over
        // by then. It reports success even when there was nothing to restore.
        if (done) done(true, "");
    });
}

}  // namespace sdk
