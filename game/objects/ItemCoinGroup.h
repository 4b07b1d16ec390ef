#pragma once
// A group of coins that counts as collected the moment its last coin is touched.
#include <vector>

#include "game/objects/CoinHandler.h"
#include "game/puzzle/Items.h"

class ItemCoinGroup : public Items {
    GLOAM_COMPONENT_DERIVED(ItemCoinGroup, Items)
public:
    std::vector<eng::Ref<CoinHandler>> listCoins;

    static void Reflect(eng::TypeBuilder<ItemCoinGroup>& t);

    void OnCreated() override;
    void OnContact(eng::Collider2D*) override {}
    void ActiveCoin(int id);
};
