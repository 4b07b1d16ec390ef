#pragma once
// The common part of the shop's item cells (hands, arms, themes): the background in
// one of three looks (equipped, owned, locked), the equipped tick, the advert badge,
// and the tap that equips an owned item or unlocks a locked one for one rewarded
// advert. Each kind says what it sells, whether the player owns it or wears it, and
// how the shop equips it.
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ItemShop : public eng::Component {
    GLOAM_COMPONENT(ItemShop)
public:
    eng::Ref<eng::Image> background;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Node> tick;
    eng::Ref<eng::Node> ads;
    eng::SpritePath spChose, spLock, spUnlock;

    static void Reflect(eng::TypeBuilder<ItemShop>& t);

    void OnClick();

    enum class Look { Equipped, Owned, Locked };
    Look CurrentLook() const;

protected:
    virtual bool IsEquipped() const { return false; }
    virtual bool IsOwned() const { return false; }
    // A locked item that no advert unlocks (the bonus arm skins).
    virtual bool IsBonusItem() const { return false; }
    virtual void Select() {}
    // Sets the three looks from the state; kinds add their own markers.
    void ApplyLook();

private:
    void EnsureWired();
    eng::RuntimeOnly<bool> wired_;
};
