/*
 * OnCreated gives each piece its index, a goal and a callback into the group. Each report rescans
 * the list: while a piece is still active nothing happens, otherwise the icon's sprite changes and
 * the GameController gets the group.
 */
#include "game/objects/ItemGroup.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Node.h"
#include "game/puzzle/GameController.h"

GLOAM_DEFINE_COMPONENT(ItemGroup)

void ItemGroup::Reflect(eng::TypeBuilder<ItemGroup>& t) {
    t.Field("listItems", &ItemGroup::listItems).Field("item", &ItemGroup::item).Field("spActive", &ItemGroup::spActive);
}

void ItemGroup::OnCreated() {
    Items::OnCreated();
    itemsType = ItemsType::ItemGroup;
    eng::SpriteRenderer* icon = item.Get();
    // Without an icon each piece flies up from where it lies.
    eng::Ref<ItemGroup> self(this);
    for (size_t i = 0; i < listItems.size(); ++i)
        if (GroupHander* p = listItems[i].Get()) {
            // Read once, at creation, so an icon that moves later does not move the goal.
            // GroupHander uses this y only when the level has no item icon.
            eng::Vec2 to = icon ? icon->node()->Position().xy() : p->node()->Position().xy();
            p->SetData(static_cast<int>(i), to, [self](int id) {
                if (auto* g = self.Get()) g->ActiveItem(id);
            });
        }
}

void ItemGroup::ActiveItem(int /*id*/) {
    for (auto& r : listItems)
        if (GroupHander* p = r.Get(); p && p->isActive) return;
    if (auto* icon = item.Get()) icon->sprite = spActive;
    if (auto* gc = GameController::Instance) gc->ItemsHandler(this);
}
