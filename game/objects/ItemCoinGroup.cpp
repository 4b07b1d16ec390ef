/*
 * At creation each coin gets its list index and a callback into the group. Each report rescans the
 * list, and the group goes to the GameController once no coin is active.
 */
#include "game/objects/ItemCoinGroup.h"

#include "engine/core/TypeBuilder.h"

#include "game/puzzle/GameController.h"

GLOAM_DEFINE_COMPONENT(ItemCoinGroup)

void ItemCoinGroup::Reflect(eng::TypeBuilder<ItemCoinGroup>& t) { t.Field("listCoins", &ItemCoinGroup::listCoins); }

void ItemCoinGroup::OnCreated() {
    Items::OnCreated();
    itemsType = ItemsType::CoinGroup;
    eng::Ref<ItemCoinGroup> self(this);
    for (size_t i = 0; i < listCoins.size(); ++i)
        if (CoinHandler* c = listCoins[i].Get())
            c->SetData(static_cast<int>(i), [self](int id) {
                if (auto* g = self.Get()) g->ActiveCoin(id);
            });
}

void ItemCoinGroup::ActiveCoin(int /*id*/) {
    // Empty refs are skipped, so a coin that is gone cannot hold the group back.
    for (auto& r : listCoins)
        if (CoinHandler* c = r.Get(); c && c->isActive) return;
    if (auto* gc = GameController::Instance) gc->ItemsHandler(this);
}
