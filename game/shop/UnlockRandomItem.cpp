/*
 * Offers one random skin and gives it once a rewarded advert completes. RandomItemPick::Roll
 * chooses the item, and its type and id are kept in the component until the tap. The tap rebuilds
 * a pick from them for the advert's callback, which grants it, reports the event and hides the
 * offer.
 */
#include "game/shop/UnlockRandomItem.h"

#include "engine/core/TypeBuilder.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"
#include "game/shop/RandomItemPick.h"

GLOAM_DEFINE_COMPONENT(UnlockRandomItem)

void UnlockRandomItem::Reflect(eng::TypeBuilder<UnlockRandomItem>& t) { t.Field("_icon", &UnlockRandomItem::_icon); }

// An empty icon name leaves the previous sprite in place. A type of -1 hides the node.
void UnlockRandomItem::TryGetRandomItem() {
    RandomItemPick pick = RandomItemPick::Roll();
    currentItemType = pick.currentItemType;
    ItemId = pick.ItemId;
    if (auto* icon = _icon.Get(); icon && !pick.icon.empty()) icon->SetSprite(pick.icon);
    // A touch on the level hides the offer; the next pick shows it again.
    node()->SetActive(currentItemType >= 0);
}

void UnlockRandomItem::OnItemClick() {
    PuzzleFx::PlaySound("sfx_GET_IT_SWING_GIFT");
    if (currentItemType < 0) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    RandomItemPick pick;
    pick.currentItemType = currentItemType;
    pick.ItemId = ItemId;
    // The pick is captured by value, so a new roll during the advert can't change what is granted.
    eng::Ref<UnlockRandomItem> self(this);
    bridge->ShowRewardedAd([self, pick] {
        std::string event = pick.Grant("Item_Reward_GamePlay", "Item_Rewarded_GamePlay");
        if (Bridge* b = Bridge::Instance(); b && !event.empty()) b->SendEventToFirebase(event);
        if (auto* offer = self.Get()) offer->Hide();
    });
}
