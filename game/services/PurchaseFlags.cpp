/*
 * Copies pack and no-ads ownership from the store into the saved flags, then acts on those flags.
 */
#include "game/services/PurchaseFlags.h"

#include "engine/core/Log.h"
#include "game/meta/SectionSettings.h"
#include "game/services/Bridge.h"
#include "game/services/Product_ID.h"
#include "game/services/StoreGrants.h"

void PurchaseFlags::UpdateFromReceipts() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    if (bridge->IsIAPReady()) {
        // With only the optimal-choice pack owned, the three reads give false, false, true, and
        // all three flags become true.
        const bool noAds = bridge->IsPurchased(Product_ID::NO_ADS);
        const bool bonus = bridge->IsPurchased(Product_ID::BONUS_PACK);
        const bool optimal = bridge->IsPurchased(Product_ID::OPTIMAL_CHOICE_PACK);
        SectionSettings::SetRemoveAds(noAds || bonus || optimal);
        SectionSettings::SetIsBonus(bonus || optimal);
        SectionSettings::SetIsOptimalChoice(optimal);
    }
    // Outside the ready check on purpose: before the store has started, the flags saved earlier
    // still decide skins and adverts.
    if (SectionSettings::IsBonus() || SectionSettings::IsOptimalChoice()) StoreGrants::EnsurePackSkins();
    if (SectionSettings::RemoveAds() || SectionSettings::IsBonus() || SectionSettings::IsOptimalChoice())
        bridge->SetNoAds();
}
