/*
 * Draws one shop cell and turns a tap on it into an equip, an advert, a coin payment or the bonus
 * popup. The cell keeps no state of its own about ownership: UpdateUI asks RoomShopPopup each
 * time, and OnItemClick hands a ride that is owned or has just been obtained to ChangeVehicle,
 * which redraws all the cells.
 */
#include "game/rooms/ShopItem.h"

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/meta/SoundManager.h"
#include "game/rooms/RoomPurchase.h"
#include "game/rooms/RoomShopPopup.h"
#include "game/services/Bridge.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(ShopItem)

void ShopItem::Reflect(eng::TypeBuilder<ShopItem>& t) {
    t.Field("_image", &ShopItem::_image)
        .Field("_spriteLock", &ShopItem::_spriteLock)
        .Field("_spriteUse", &ShopItem::_spriteUse)
        .Field("_spriteActive", &ShopItem::_spriteActive)
        .Field("_adsIcon", &ShopItem::_adsIcon)
        .Field("_tickIcon", &ShopItem::_tickIcon)
        .Field("_coinIcon", &ShopItem::_coinIcon)
        .Field("_bonusIcon", &ShopItem::_bonusIcon);
}

namespace {
void Show(eng::Ref<eng::Node>& r, bool on) {
    if (eng::Node* n = r.Get()) n->SetActive(on);
}
}  // namespace

void ShopItem::UpdateUI() {
    // All four marks are cleared first, so each branch below turns on just what its state needs
    // and no mark is left from the previous state.
    for (auto* r : {&_adsIcon, &_tickIcon, &_coinIcon, &_bonusIcon}) Show(*r, false);
    if (Data.Type != ShopItemType::Vehicle) return;
    RoomShopPopup* shop = RoomShopPopup::Instance;
    eng::Image* img = _image.Get();
    // The equipped test comes before the owned one, because an equipped ride is owned as well and
    // would otherwise lose its tick.
    if (shop && shop->CurrentVehicle.Get() == this) {
        if (img) img->sprite = _spriteUse;
        Show(_tickIcon, true);
    } else if (shop && shop->IsOwned(Data.VehicleID)) {
        if (img) img->sprite = _spriteActive;
    } else {
        // Without a shop instance the cell also ends up here and is drawn as locked.
        if (img) img->sprite = _spriteLock;
        Show(_adsIcon, Data.UnlockType == ShopItemUnlockType::Video);
        Show(_coinIcon, Data.UnlockType == ShopItemUnlockType::Coin);
        Show(_bonusIcon, Data.UnlockType == ShopItemUnlockType::Bonus);
    }
}

void ShopItem::OnItemClick() {
    if (auto* sm = SoundManager::Existing()) sm->PlayAudioClip(sm->getItPopup);
    RoomShopPopup* shop = RoomShopPopup::Instance;
    // A tap on the equipped ride stops here, after the sound: there is nothing to change or save.
    if (!shop || Data.Type != ShopItemType::Vehicle || shop->CurrentVehicle.Get() == this) return;
    const VehicleType v = Data.VehicleID;
    if (shop->IsOwned(v)) {
        shop->ChangeVehicle(v);
        return;
    }
    switch (Data.UnlockType) {
        case ShopItemUnlockType::Video:
            // The reward may arrive long after the tap, so the callback carries the vehicle by
            // value and looks the shop up again. Without a bridge the tap does nothing.
            if (Bridge* b = Bridge::Instance())
                b->ShowRewardedAd([v] {
                    if (RoomShopPopup* s = RoomShopPopup::Instance) s->ChangeVehicle(v);
                });
            break;
        // The equip is passed to SpendCoins as the thing being bought, with the cell's own Price.
        // A false answer leads to the coin shop.
        case ShopItemUnlockType::Coin:
            // A coin vehicle is bought like a room item: stored, then paid.
            if (!RoomPurchase::SpendCoins(Data.Price, [shop, v] { shop->ChangeVehicle(v); }))
                if (UIController* ui = UIController::Instance) ui->ShowCoinShop();
            break;
        case ShopItemUnlockType::Bonus:
            // The pack grants it (RoomShopPopup::UnlockBonusVehicles).
            if (UIController* ui = UIController::Instance) ui->OpenBonus();
            break;
    }
}
