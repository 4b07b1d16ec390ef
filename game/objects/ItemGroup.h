#pragma once
// A group of pieces that fly up to the group's icon; the icon lights up and the group
// counts as collected when the last piece lands.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/objects/GroupHander.h"
#include "game/puzzle/Items.h"

class ItemGroup : public Items {
    GLOAM_COMPONENT_DERIVED(ItemGroup, Items)
public:
    std::vector<eng::Ref<GroupHander>> listItems;
    eng::Ref<eng::SpriteRenderer> item;
    eng::SpritePath spActive;

    static void Reflect(eng::TypeBuilder<ItemGroup>& t);

    void OnCreated() override;
    void OnContact(eng::Collider2D*) override {}
    void ActiveItem(int id);
};
