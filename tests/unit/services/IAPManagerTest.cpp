/*
 * Follows purchases from Bridge through IAPManager and the test store to the receipts kept in
 * settings.sqlite. Some tests buy through Bridge, while others hand a transaction straight to
 * ProcessPurchase, as a store would. The manager remembers one pending purchase, as a product id
 * and a callback, and the receipt's state decides whether a transaction may still be granted. The
 * store needs a moment after Build, so the tests wait half a second before using it.
 */
#include "game/meta/SectionSettings.h"
#include "game/services/Bridge.h"
#include "game/services/IAPManager.h"
#include "sdk/ReceiptBook.h"
#include "sdk/SdkConfig.h"
#include "sdk/TestStore.h"
#include "tests/unit/services/ServicesFixture.h"

namespace servicestest {
namespace {

using TALMIRO::IAPManager;

class StoreTest : public ServicesTest {
protected:
    IAPManager* iap() { return IAPManager::Existing(); }
    // An id that is not in the catalogue gives an empty product and no failure, so a misspelled id
    // would go unnoticed here.
    sdk::StoreProduct Product(const std::string& id) {
        for (const sdk::StoreProduct& p : sdk::TestStore::Catalogue())
            if (p.id == id) return p;
        return {};
    }
};

TEST_F(StoreTest, PricesAreUnknownUntilTheStoreHasStarted) {
    Build();
    EXPECT_FALSE(Bridge::Instance()->GetProductPrice("gloamreach_coin_500").has_value());
    EXPECT_TRUE(Logged(eng::LogLevel::Error, "IAPManager is not initialized."));
    EXPECT_FALSE(Bridge::Instance()->IsPurchased("gloamreach_noads"));
    Seconds(0.5);
    // value_or turns a missing price into a failed comparison instead of an exception.
    EXPECT_EQ(Bridge::Instance()->GetProductPrice("gloamreach_coin_500").value_or(""), "$0.99");
    EXPECT_FALSE(Bridge::Instance()->GetProductPrice("gloamreach_coin_1").has_value());
    EXPECT_TRUE(Logged(eng::LogLevel::Error, "Product not found: gloamreach_coin_1"));
}

TEST_F(StoreTest, APaidPurchaseIsGrantedOnceOneFrameLaterAndARedeliveryGrantsNothing) {
    Build();
    sdk::SdkConfig::Current().purchase = sdk::PurchaseOutcome::Success;
    Seconds(0.5);
    ASSERT_TRUE(iap()->IsInitialized());
    int grants = 0;
    Bridge::Instance()->PurchaseProduct("gloamreach_coin_500", [&] { ++grants; });
    Seconds(1);
    EXPECT_EQ(grants, 1);
    sdk::ReceiptBook book;
    // Opens the same file the game writes to, so the check sees what was really stored.
    book.Open(dir / "settings.sqlite");
    ASSERT_EQ(book.All().size(), 1u);
    std::string tx = book.All()[0].transactionId;
    EXPECT_EQ(book.All()[0].state, "consumed");

    // The same transaction handed over again (a store that retries) changes nothing.
    iap()->kProductID = "gloamreach_coin_500";
    // The pending purchase is put back by hand, so the receipt, already consumed, is what has to
    // prevent a second grant.
    iap()->OnSuccessPurchase = [&] { ++grants; };
    EXPECT_TRUE(iap()->ProcessPurchase(Product("gloamreach_coin_500"), tx));
    Frame(2);
    EXPECT_EQ(grants, 1);
}

TEST_F(StoreTest, ATransactionForAnotherProductCompletesWithoutAnyGrant) {
    Build();
    Seconds(0.5);
    int grants = 0;
    // A coin_500 purchase is pending while the transaction is for coin_1500. The callback must not
    // run for it, and the pending id is cleared all the same.
    iap()->kProductID = "gloamreach_coin_500";
    iap()->OnSuccessPurchase = [&] { ++grants; };
    // Left open until the main thread has taken it; with no receipt there is nothing to take.
    EXPECT_FALSE(iap()->ProcessPurchase(Product("gloamreach_coin_1500"), "outside-1"));
    Frame(2);
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(iap()->kProductID.empty());
    EXPECT_EQ(SectionSettings::Coin(), 0);
}

TEST_F(StoreTest, CancelledAndFailedPurchasesForgetTheirCallback) {
    for (auto outcome : {sdk::PurchaseOutcome::Cancel, sdk::PurchaseOutcome::Fail}) {
        SCOPED_TRACE(sdk::ToText(outcome));
        scene.Clear();
        Build();
        sdk::SdkConfig::Current().purchase = outcome;
        Seconds(0.5);
        int grants = 0;
        Bridge::Instance()->PurchaseProduct("gloamreach_noads", [&] { ++grants; });
        Seconds(1);
        EXPECT_EQ(grants, 0);
        EXPECT_TRUE(iap()->kProductID.empty());
        // An empty callback means that a transaction arriving later has nothing left to call.
        EXPECT_FALSE(iap()->OnSuccessPurchase);
        EXPECT_FALSE(Bridge::Instance()->IsPurchased("gloamreach_noads"));
        // A noads transaction arriving afterwards (from outside the game) grants nothing.
        iap()->ProcessPurchase(Product("gloamreach_noads"), std::string("late-") + sdk::ToText(outcome));
        Frame(2);
        EXPECT_EQ(grants, 0);
    }
}

TEST_F(StoreTest, APaymentTheGameNeverTookIsHandedOverAtTheNextStart) {
    {
        // The inner block ends this book's life before the scene is built on the same file.
        sdk::ReceiptBook book;
        book.Open(dir / "settings.sqlite");
        book.Add("gloamreach_bonuspack", false);  // paid, then the game stopped
    }
    Build();
    Seconds(0.5);
    sdk::ReceiptBook book;
    book.Open(dir / "settings.sqlite");
    // A product that is kept ends as "complete", where the coin pack above ended as "consumed". at
    // throws if there is no receipt, so an empty book fails the test cleanly.
    EXPECT_EQ(book.All().at(0).state, "complete");
    EXPECT_TRUE(Bridge::Instance()->IsPurchased("gloamreach_bonuspack"));
}

}  // namespace
}  // namespace servicestest
