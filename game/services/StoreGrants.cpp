#include "game/services/StoreGrants.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/Wallet.h"
#include "game/services/Product_ID.h"

int StoreGrants::CoinsOf(const std::string& id) {
    if (id == Product_ID::COIN_500) return 500;
    if (id == Product_ID::COIN_1500) return 1500;
    if (id == Product_ID::COIN_4050) return 4050;
    if (id == Product_ID::COIN_8500) return 8500;
    if (id == Product_ID::BONUS_PACK) return 8000;
    if (id == Product_ID::OPTIMAL_CHOICE_PACK) return 9000;
    return 0;
}

bool StoreGrants::IsPack(const std::string& id) {
    return id == Product_ID::BONUS_PACK || id == Product_ID::OPTIMAL_CHOICE_PACK;
}

bool StoreGrants::WasPaidOut(const std::string& tx) { return eng::Prefs::HasKey(MarkKey(tx)); }

StoreGrants::Taken StoreGrants::Take(const std::string& productId, const std::string& tx, bool paidNow) {
    Wallet::Grant grant;
    if (IsPack(productId)) grant.skins = {SkinType::Arms7, SkinType::Arms10};
    const int coins = paidNow && !tx.empty() ? CoinsOf(productId) : 0;
    bool before = false;
    // The mark, the coins and the flags in one transaction that first looks whether
    // another start (or another copy of the game) paid this transaction out already.
    auto within = [&](Wallet::Grant& g) {
        before = coins > 0 && WasPaidOut(tx);
        g.coins = before ? 0 : coins;
        if (g.coins > 0) eng::Prefs::SetInt(MarkKey(tx), 1);
        if (IsPack(productId)) {
            SectionSettings::SetRemoveAds(true);
            SectionSettings::SetIsBonus(true);
            if (productId == Product_ID::OPTIMAL_CHOICE_PACK) SectionSettings::SetIsOptimalChoice(true);
        } else if (productId == Product_ID::NO_ADS) {
            SectionSettings::SetRemoveAds(true);
        }
        return true;
    };
    // A payment is only taken when what it gives is kept: otherwise it stays with the
    // store, which hands it over again at the next start.
    const Wallet::Result r = Wallet::Pay(grant, within, paidNow ? Wallet::When::OnlyIfKept : Wallet::When::Always);
    Taken taken;
    taken.kept = r == Wallet::Result::Kept || (!paidNow && r == Wallet::Result::ThisRun);
    if (r == Wallet::Result::Refused) {
        eng::Log::Warn("iap") << "transaction " << tx << " of '" << productId
                              << "' is left with the store: progress cannot be saved this run";
        return taken;
    }
    if (before) eng::Log::Info("iap") << "transaction " << tx << " of '" << productId << "' was paid out before";
    else if (coins > 0) eng::Log::Info("iap") << "paid out " << coins << " coins for '" << productId << "' (" << tx << ")";
    taken.coins = before ? 0 : coins;
    return taken;
}

void StoreGrants::EnsurePackSkins() { Wallet::Pay({.skins = {SkinType::Arms7, SkinType::Arms10}}); }
