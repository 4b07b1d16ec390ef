#include "game/services/PurchaseFlags.h"

#include "engine/core/Log.h"
#include "game/meta/SectionSettings.h"
#include "game/services/Bridge.h"
#include "game/services/Product_ID.h"

void PurchaseFlags::UpdateFromReceipts() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    if (bridge->IsIAPReady()) {
        SectionSettings::SetRemoveAds(bridge->IsPurchased(Product_ID::NO_ADS));
        SectionSettings::SetIsBonus(bridge->IsPurchased(Product_ID::BONUS_PACK));
        SectionSettings::SetIsOptimalChoice(bridge->IsPurchased(Product_ID::OPTIMAL_CHOICE_PACK));
    }
    if (SectionSettings::RemoveAds() || SectionSettings::IsBonus() || SectionSettings::IsOptimalChoice())
        bridge->SetNoAds();
}
