/*
 * Checks that a payment ends in the right coins, skins and flags however the game was interrupted.
 * Each test writes receipts straight into the store file in the test's data folder, starts the
 * services with Build, and steps frames so the SDK thread can deliver what is due. It then
 * compares the saved settings, and in the cut-off case the receipt's state, with what the products
 * should grant. The receipts have to be in place before Build, since the start is what picks them
 * up.
 */
#include <algorithm>

#include "engine/platform/Prefs.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/services/Bridge.h"
#include "game/services/IAPManager.h"
#include "game/services/PurchaseFlags.h"
#include "game/services/StoreGrants.h"
#include "sdk/ReceiptBook.h"
#include "tests/unit/services/ServicesFixture.h"

namespace servicestest {
namespace {

class StoreGrantsTest : public ServicesTest {
protected:
    void SetUp() override { ServicesTest::SetUp(); }
    // A payment the store took before the game stopped: its receipt is still pending.
    std::string PaidThenStopped(const std::string& product, bool consumable) {
        sdk::ReceiptBook book;
        book.Open(dir / "settings.sqlite");
        return book.Add(product, consumable);
    }
    // Opens its own book on the file, so the answer comes from what was stored and not from the
    // running services. An unknown transaction gives an empty string, which matches no expected
    // state.
    std::string StateOf(const std::string& tx) {
        sdk::ReceiptBook book;
        book.Open(dir / "settings.sqlite");
        for (const sdk::Receipt& r : book.All())
            if (r.transactionId == tx) return r.state;
        return "";
    }
    bool OwnsSkin(SkinType s) {
        auto l = SectionSettings::GetListSkinActives();
        return std::find(l.begin(), l.end(), s) != l.end();
    }
};

// A game killed between the payment and the receipt's completion is handed the
// transaction again; the coins arrive exactly once whether it stopped before or after
// storing them.
TEST_F(StoreGrantsTest, APaymentCutOffByAStopIsPaidOutExactlyOnce) {
    struct Case {
        const char* product;
        bool consumable;
        bool storedBeforeTheStop;
        int coins;
        const char* finalState;
    };
    for (const Case& c : {Case{"gloamreach_coin_4050", true, false, 4050, "consumed"},
                          Case{"gloamreach_coin_4050", true, true, 4050, "consumed"},
                          Case{"gloamreach_bonuspack", false, false, 8000, "complete"},
                          Case{"gloamreach_optimalchoicepack", false, true, 9000, "complete"}}) {
        SCOPED_TRACE(std::string(c.product) + (c.storedBeforeTheStop ? " stored" : " not stored"));
        // All cases share one data folder, so the previous case's services go first; otherwise
        // they could still act on the settings and receipts rewritten below.
        scene.Clear();
        sdk::SdkThread::Get().Reset();
        eng::Prefs::DeleteAll();
        {
            sdk::ReceiptBook book;
            book.Open(dir / "settings.sqlite");
            // Receipts outlast the settings wipe here, so earlier cases' receipts are marked
            // refunded to keep their products out of this case's totals.
            for (const sdk::Receipt& r : book.All()) book.SetState(r.transactionId, "refunded");
        }
        std::string tx = PaidThenStopped(c.product, c.consumable);
        // Plays a stop after the coins were saved but before the receipt was completed. The mark
        // is keyed by transaction, so the start must recognise it: paying again would leave 8100
        // instead of 4050.
        if (c.storedBeforeTheStop) SectionSettings::SetCoinAndMark(c.coins, StoreGrants::MarkKey(tx));
        Build();
        Seconds(0.6);
        EXPECT_EQ(SectionSettings::Coin(), c.coins);
        EXPECT_EQ(StateOf(tx), c.finalState);
        // The next start finds nothing left to pay.
        scene.Clear();
        // Settings and receipts are kept this time, so a second payout would show as a doubled
        // balance.
        sdk::SdkThread::Get().Reset();
        Build();
        Seconds(0.6);
        EXPECT_EQ(SectionSettings::Coin(), c.coins);
        // In the stored case only coins and mark were written by hand, so the skins and the advert
        // removal must still arrive although the coins are not paid again.
        if (StoreGrants::IsPack(c.product)) {
            EXPECT_TRUE(OwnsSkin(SkinType::Arms7));
            EXPECT_TRUE(OwnsSkin(SkinType::Arms10));
            EXPECT_TRUE(SectionSettings::RemoveAds());
        }
    }
}

// A restore hands owned packs over again: their skins come back, their coins do not.
TEST_F(StoreGrantsTest, ARestoredPackBringsItsSkinsButNoCoins) {
    {
        sdk::ReceiptBook book;
        book.Open(dir / "settings.sqlite");
        // A completed receipt with no coin mark: the pack is owned, and the balance starts at 0,
        // so coins paid by the start or the restore would show.
        book.SetState(book.Add("gloamreach_bonuspack", false), "complete");
    }
    Build();
    Seconds(0.6);
    ASSERT_TRUE(Bridge::Instance()->IsPurchased("gloamreach_bonuspack"));
    bool restored = false;
    Bridge::Instance()->RestorePurchase([&] { restored = true; });
    // The restore answers through its callback during these frames, while the captured local is
    // still alive.
    Seconds(1);
    EXPECT_TRUE(restored);
    EXPECT_EQ(SectionSettings::Coin(), 0);
    EXPECT_TRUE(OwnsSkin(SkinType::Arms7));
    EXPECT_TRUE(OwnsSkin(SkinType::Arms10));
    EXPECT_EQ(SectionSettings::CurrentSkinActive(), SkinType::Normal);  // owned, not equipped
}

// The flags follow what the receipts grant, whatever was stored before.
TEST_F(StoreGrantsTest, ThePurchaseFlagsFollowWhatTheOwnedProductsGrant) {
    struct Case {
        std::vector<const char*> owned;
        bool removeAds, bonus, optimal;
    };
    // Grants build up: either pack also removes adverts, and the optimal pack sets the bonus flag
    // too.
    const Case cases[] = {
        {{}, false, false, false},
        {{"gloamreach_noads"}, true, false, false},
        {{"gloamreach_bonuspack"}, true, true, false},
        {{"gloamreach_optimalchoicepack"}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned.empty() ? "nothing owned" : c.owned[0]);
        scene.Clear();
        sdk::SdkThread::Get().Reset();
        {
            sdk::ReceiptBook book;
            book.Open(dir / "settings.sqlite");
            for (const sdk::Receipt& r : book.All()) book.SetState(r.transactionId, "refunded");
            for (const char* id : c.owned) book.SetState(book.Add(id, false), "complete");
        }
        // Stale flags from an earlier run, the opposite of what the receipts say.
        SectionSettings::SetRemoveAds(!c.removeAds);
        // Starting from the opposite values means each flag must be actively written, both set and
        // cleared, for the case to pass.
        SectionSettings::SetIsBonus(!c.bonus);
        SectionSettings::SetIsOptimalChoice(!c.optimal);
        Build();
        Seconds(0.6);
        PurchaseFlags::UpdateFromReceipts();
        EXPECT_EQ(SectionSettings::RemoveAds(), c.removeAds);
        EXPECT_EQ(SectionSettings::IsBonus(), c.bonus);
        EXPECT_EQ(SectionSettings::IsOptimalChoice(), c.optimal);
    }
}

}  // namespace
}  // namespace servicestest
