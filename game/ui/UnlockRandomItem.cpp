/*
 * Picks a random skin from those not yet active, choosing the kind first and then the item. The
 * node is shown only when something is left to offer.
 */
#include "game/ui/UnlockRandomItem.h"

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "game/puzzle/GameController.h"

GLOAM_DEFINE_COMPONENT(UnlockRandomItem)

void UnlockRandomItem::TryGetRandomItem() {
    auto hands = GameController::GetListHandTypeInActive();
    auto skins = GameController::GetListSkinTypeInActive();
    if (hands.empty() && skins.empty()) {
        currentItemType = -1;
        node()->SetActive(false);
        return;
    }
    // Range includes its upper bound, so this gives 0 or 1. With one list empty, the other kind is
    // taken.
    if (!hands.empty() && !skins.empty()) currentItemType = eng::Random::Range(0, 1);
    else currentItemType = hands.empty() ? 1 : 0;
    // With 3 hands the index runs from 0 to 2; the chosen list can't be empty here.
    if (currentItemType == 0)
        ItemId = static_cast<int>(hands[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(hands.size()) - 1))]);
    else
        ItemId = static_cast<int>(skins[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(skins.size()) - 1))]);
    // A touch on the level hides the offer; the next pick shows it again.
    node()->SetActive(true);
}
