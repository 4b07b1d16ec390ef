/*
 * Draws a shop cell from its state and handles the tap on it. Derived cells supply the state
 * through IsEquipped, IsOwned and IsBonusItem, and act in Select. ApplyLook reads that state
 * afresh on each call, so it has to be called again after a change.
 */
#include "game/shop/ItemShop.h"

#include "engine/core/TypeBuilder.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"

GLOAM_DEFINE_COMPONENT(ItemShop)

void ItemShop::Reflect(eng::TypeBuilder<ItemShop>& t) {
    t.Field("background", &ItemShop::background)
        .Field("button", &ItemShop::button)
        .Field("tick", &ItemShop::tick)
        .Field("ads", &ItemShop::ads)
        .Field("spChose", &ItemShop::spChose)
        .Field("spLock", &ItemShop::spLock)
        .Field("spUnlock", &ItemShop::spUnlock);
}

// Wired on first use: the layout sets the references after the component is added.
void ItemShop::EnsureWired() {
    // SetData can run many times on one cell; without this flag each run would add another
    // listener and one tap would act several times.
    if (*wired_) return;
    *wired_ = true;
    if (auto* b = button.Get()) {
        eng::Ref<ItemShop> self(this);
        b->onClick.AddListener([self] {
            if (auto* c = self.Get()) c->OnClick();
        });
    }
}

ItemShop::Look ItemShop::CurrentLook() const {
    // Tested first, so an equipped item missing from the owned list still gets the equipped look.
    if (IsEquipped()) return Look::Equipped;
    return IsOwned() ? Look::Owned : Look::Locked;
}

void ItemShop::ApplyLook() {
    EnsureWired();
    const Look look = CurrentLook();
    if (auto* t = tick.Get()) t->SetActive(look == Look::Equipped);
    if (auto* a = ads.Get()) a->SetActive(look == Look::Locked && !IsBonusItem());
    if (auto* b = button.Get()) b->SetInteractable(look != Look::Equipped);
    if (auto* bg = background.Get()) {
        const eng::SpritePath& sp = look == Look::Equipped ? spChose : look == Look::Owned ? spUnlock : spLock;
        // An empty path leaves the background as it is.
        if (!sp.path.empty()) bg->SetSprite(sp.path);
    }
}

void ItemShop::OnClick() {
    PuzzleFx::PlaySound("sfx_SELLECT_ITEM_SHOP");
    if (IsOwned()) {
        Select();
        return;
    }
    if (IsBonusItem()) {
        Select();  // the kind opens the pack offer
        return;
    }
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    eng::Ref<ItemShop> self(this);
    // Only a completed advert unlocks; a closed one leaves the cell locked.
    bridge->ShowRewardedAd([self] {
        if (auto* c = self.Get()) c->Select();
    });
}
