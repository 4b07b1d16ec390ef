#pragma once
// A group of stars, each flying to its own slot and filling it. The group completes
// itself (the level's item icon stays as it is); a level that ends with stars missing
// shows which ones were caught through LoseReason.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/objects/StartHander.h"
#include "game/puzzle/Items.h"

class ItemStarGroup : public Items {
    GLOAM_COMPONENT_DERIVED(ItemStarGroup, Items)
public:
    std::vector<eng::Ref<StartHander>> liststars;
    std::vector<eng::Ref<eng::SpriteRenderer>> listItems;
    std::vector<eng::SpritePath> listSpActive;

    static void Reflect(eng::TypeBuilder<ItemStarGroup>& t);

    void OnCreated() override;
    void Start() override;
    void OnContact(eng::Collider2D*) override {}
    void ActiveStar(int id);
    std::vector<int> LoseReason() const override;

private:
    void WireStars();
};
