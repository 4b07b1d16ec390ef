/*
 * Wires each star to the slot of the same index shortly after creation. Each star that reports
 * fills its own slot, then the list is rescanned and the group activates itself once no star is
 * active. The three lists are matched by index, so their order matters.
 */
#include "game/objects/ItemStarGroup.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

GLOAM_DEFINE_COMPONENT(ItemStarGroup)

void ItemStarGroup::Reflect(eng::TypeBuilder<ItemStarGroup>& t) {
    t.Field("liststars", &ItemStarGroup::liststars)
        .Field("listItems", &ItemStarGroup::listItems)
        .Field("listSpActive", &ItemStarGroup::listSpActive);
}

void ItemStarGroup::OnCreated() {
    Items::OnCreated();
    itemsType = ItemsType::StarGroup;
    // The slots settle on the HUD during the first frames; the stars take their
    // targets a moment later.
    eng::Ref<ItemStarGroup> self(this);
    eng::Tweens::DelayedCall(0.02f, [self] {
        if (auto* g = self.Get()) g->WireStars();
    }, true).SetTarget(node());
}

void ItemStarGroup::Start() {
    // Every star needs a slot and a filled look; the extra stars still count.
    if (listItems.size() < liststars.size() || listSpActive.size() < liststars.size())
        eng::Log::Warn("items") << node()->name << ": " << liststars.size() << " stars but " << listItems.size()
                                << " slots and " << listSpActive.size() << " filled looks; the stars without one fill nothing";
}

void ItemStarGroup::WireStars() {
    eng::Ref<ItemStarGroup> self(this);
    for (size_t i = 0; i < liststars.size(); ++i)
        if (StartHander* s = liststars[i].Get()) {
            // A star beyond the end of the slot list, or with an empty slot, gets its own position
            // as its goal and so stays in place.
            eng::SpriteRenderer* slot = i < listItems.size() ? listItems[i].Get() : nullptr;
            eng::Vec2 to = slot ? slot->node()->Position().xy() : s->node()->Position().xy();
            s->SetData(static_cast<int>(i), to, [self](int id) {
                if (auto* g = self.Get()) g->ActiveStar(id);
            });
        }
}

void ItemStarGroup::ActiveStar(int id) {
    size_t i = static_cast<size_t>(id);
    // The id must fit both lists, since the slot and its look are read with the same index. With
    // three stars and two slots, star 2 changes no sprite but still goes through the completion
    // check below.
    if (id >= 0 && i < listItems.size() && i < listSpActive.size())
        if (auto* slot = listItems[i].Get()) slot->sprite = listSpActive[i];
    // Empty refs are passed over, so a star that is gone does not block completion.
    for (auto& r : liststars)
        if (StartHander* s = r.Get(); s && s->isActive) return;
    Active();
}

std::vector<int> ItemStarGroup::LoseReason() const {
    std::vector<int> out;
    // Lists the stars already touched, not the missing ones: of three stars with 0 and 2 caught,
    // the result is {0, 2}.
    for (size_t i = 0; i < liststars.size(); ++i)
        if (StartHander* s = liststars[i].Get(); s && !s->isActive) out.push_back(static_cast<int>(i));
    return out;
}
