/*
 * Turns a store product into coins, purchase flags and skins. Take is the entry point: it looks up
 * the coins, pays them if the transaction has no mark yet, then applies what owning the product
 * gives, whether or not coins were paid. The settings store holds the lasting state, while
 * GameController keeps running copies of the coin balance and the skin list that have to stay in
 * step with it.
 */
#include "game/services/StoreGrants.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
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

int StoreGrants::Take(const std::string& productId, const std::string& tx, bool paidNow) {
    int paid = 0;
    // A restored purchase counts as zero coins, which skips the whole payout block, so no mark is
    // written for it either.
    const int coins = paidNow ? CoinsOf(productId) : 0;
    // Without a transaction id nothing could stop a second payout, so an empty one pays no coins;
    // the flags and skins below still apply.
    if (coins > 0 && !tx.empty()) {
        if (WasPaidOut(tx)) {
            eng::Log::Info("iap") << "transaction " << tx << " of '" << productId << "' was paid out before";
        } else {
            // The sum starts from the stored balance, not from GameController::Coin, which is then
            // overwritten with the result.
            const int balance = SectionSettings::Coin() + coins;
            SectionSettings::SetCoinAndMark(balance, MarkKey(tx));
            GameController::Coin = balance;
            paid = coins;
            eng::Log::Info("iap") << "paid out " << coins << " coins for '" << productId << "' (" << tx << ")";
        }
    }
    if (IsPack(productId)) {
        SectionSettings::SetRemoveAds(true);
        SectionSettings::SetIsBonus(true);
        if (productId == Product_ID::OPTIMAL_CHOICE_PACK) SectionSettings::SetIsOptimalChoice(true);
        EnsurePackSkins();
    } else if (productId == Product_ID::NO_ADS) {
        SectionSettings::SetRemoveAds(true);
    }
    return paid;
}

void StoreGrants::EnsurePackSkins() {
    auto& owned = GameController::listSkinActive;
    bool changed = false;
    for (SkinType s : {SkinType::Arms7, SkinType::Arms10})
        if (std::find(owned.begin(), owned.end(), s) == owned.end()) {
            owned.push_back(s);
            changed = true;
        }
    // The list is edited in place through the reference, so the running game already has the
    // skins; the store is written only when one was added.
    if (changed) SectionSettings::SetListSkinActives(owned);
}
