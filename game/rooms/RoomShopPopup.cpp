/*
 * Keeps which vehicles the player owns and which one is equipped, and runs the popup that shows
 * them. InitData loads both from SectionSettings and repairs them, so it comes before anything
 * that asks about ownership or equips a ride. Taps arrive from the shop cells through
 * ChangeVehicle and pack purchases through UnlockBonusVehicles; both extend the owned list, save
 * it and have the cells redraw. The cells and the preview read the result back through Instance,
 * and an equip is announced with On_Vehicle_Changed.
 */
#include "game/rooms/RoomShopPopup.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/meta/EventDispacher.h"
#include "game/meta/EventName.h"
#include "game/meta/SectionSettings.h"
#include "game/rooms/RoomPopup.h"
#include "game/rooms/ShopItem.h"
#include "game/services/Bridge.h"
#include "game/coins/CoinFly.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(RoomShopPopup)

void RoomShopPopup::Reflect(eng::TypeBuilder<RoomShopPopup>& t) {
    t.Field("_container", &RoomShopPopup::_container)
        .Field("ShopVehicleItems", &RoomShopPopup::ShopVehicleItems)
        .Field("_vehicleToggle", &RoomShopPopup::_vehicleToggle)
        .Field("_vehivleTab", &RoomShopPopup::_vehivleTab)
        .Field("_vehiclePreview", &RoomShopPopup::_vehiclePreview)
        .Field("_removeAdsButton", &RoomShopPopup::_removeAdsButton);
}

void RoomShopPopup::Awake() { Instance = this; }

// The check leaves Instance alone if another popup has taken it since this one's Awake.
void RoomShopPopup::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Empty references and cells of other kinds are skipped. If two cells carry the same vehicle, the
// first in ShopVehicleItems wins; null means that no cell sells it.
ShopItem* RoomShopPopup::CellOf(VehicleType v) const {
    for (auto& r : ShopVehicleItems)
        if (ShopItem* s = r.Get(); s && s->Data.Type == ShopItemType::Vehicle && s->Data.VehicleID == v) return s;
    return nullptr;
}

// Position decides what is free, not the price or the unlock type: putting another vehicle cell
// first in ShopVehicleItems changes which ride InitData gives away.
ShopItem* RoomShopPopup::FreeVehicle() const {
    for (auto& r : ShopVehicleItems)
        if (ShopItem* s = r.Get(); s && s->Data.Type == ShopItemType::Vehicle) return s;
    return nullptr;
}

bool RoomShopPopup::IsOwned(VehicleType v) const {
    return std::find(ListVehicleActives.begin(), ListVehicleActives.end(), v) != ListVehicleActives.end();
}

// The pointer leads into the cell's own Data, so use it at once and don't keep it beyond the
// cell's life. Null means that nothing is equipped or the cell is gone.
const ShopData* RoomShopPopup::CurrentVehicleData() const {
    ShopItem* s = CurrentVehicle.Get();
    return s ? &s->Data : nullptr;
}

bool RoomShopPopup::IsOpen() const { return node()->ActiveSelf(); }

void RoomShopPopup::InitData() {
    const VehicleType stored = SectionSettings::CurrentVehicleActive();
    CurrentVehicle = CellOf(stored);
    ListVehicleActives = SectionSettings::GetListVehicleActives();
    ShopItem* free = FreeVehicle();
    // The free ride goes to the front and is saved once. With stored rides {B, C} and free ride A,
    // the list becomes {A, B, C}; on the next run A is found and nothing is written.
    if (free && !IsOwned(free->Data.VehicleID)) {
        ListVehicleActives.insert(ListVehicleActives.begin(), free->Data.VehicleID);
        SectionSettings::SetListVehicleActives(ListVehicleActives);
    }
    // A stored ride that no cell sells (or one never owned) gives way to the free one,
    // so the character always has its animations.
    if (free && (!CurrentVehicle.Get() || !IsOwned(stored))) {
        // The warning is for a stored ride without a cell. A ride that has a cell but isn't owned
        // is replaced without a word.
        if (CurrentVehicle.Get() == nullptr) {
            const char* name = eng::EnumNames<VehicleType>::ToName(static_cast<int>(stored));
            eng::Log::Warn("room") << "the equipped vehicle '" << (name ? name : "?")
                                   << "' is not in the shop; riding the free one";
        }
        CurrentVehicle = free;
        SectionSettings::SetCurrentVehicleActive(free->Data.VehicleID);
    }
    for (auto& r : ShopVehicleItems)
        if (ShopItem* s = r.Get()) s->UpdateUI();
}

void RoomShopPopup::OnOpen() {
    node()->SetActive(true);
    if (eng::CanvasGroup* g = _container.Get()) {
        g->alpha = 0;
        // The tween holds a reference rather than the raw pointer, because the group may be
        // destroyed during the half second the fade lasts.
        eng::Ref<eng::CanvasGroup> ref(g);
        eng::Tweens::Value(0, 1, 0.5f, [ref](float a) {
            if (auto* c = ref.Get()) c->alpha = a;
        }).SetUpdate(true);
    }
    RemoveAdsButtonState(SectionSettings::RemoveAds());
    CoinFly::HideCounter();
    // The room's native ad gives way while the shop is open over it. OnClose brings it back if the
    // room is still open then.
    if (RoomPopup* room = RoomPopup::Instance; room && room->IsOpen()) room->ShowNativeAd(false);
    if (Bridge* b = Bridge::Instance()) b->ShowCollabsibleBannerAd();
    OnToggleChange(true);
    for (auto& r : ShopVehicleItems)
        if (ShopItem* s = r.Get()) s->UpdateUI();
}

void RoomShopPopup::OnClose() {
    if (eng::CanvasGroup* g = _container.Get()) g->alpha = 0;
    node()->SetActive(false);
    CoinFly::ShowCounter();
    if (RoomPopup* room = RoomPopup::Instance; room && room->IsOpen()) room->ShowNativeAd(true);
}

// The argument is ignored and the toggle itself is read, so OnOpen can pass any value. Without a
// toggle the vehicle tab and the preview are shown.
void RoomShopPopup::OnToggleChange(bool) {
    const bool on = _vehicleToggle.Get() ? _vehicleToggle->isOn : true;
    if (eng::Node* t = _vehivleTab.Get()) t->SetActive(on);
    if (eng::Node* p = _vehiclePreview.Get()) p->SetActive(on);
}

// Grants the vehicle if it isn't owned yet and equips it. Nothing is charged or checked here: the
// caller has already dealt with the advert, the coins or the ownership. The whole in-memory list
// is saved, so InitData must have loaded it first.
void RoomShopPopup::ChangeVehicle(VehicleType vehicleType) {
    ShopItem* cell = CellOf(vehicleType);
    if (!cell) {
        eng::Log::Warn("room") << "no shop cell sells vehicle " << static_cast<int>(vehicleType);
        return;
    }
    if (!IsOwned(vehicleType)) {
        ListVehicleActives.push_back(vehicleType);
        SectionSettings::SetListVehicleActives(ListVehicleActives);
    }
    // Ownership is stored before the equipped ride. Stopping between the two leaves an owned ride
    // that isn't equipped; the reverse would leave an equipped ride that InitData swaps for the
    // free one.
    CurrentVehicle = cell;
    SectionSettings::SetCurrentVehicleActive(vehicleType);
    for (auto& r : ShopVehicleItems)
        if (ShopItem* s = r.Get()) s->UpdateUI();
    // Sent last, because listeners read the new ride through CurrentVehicleData.
    EventDispacher::Dispatch(EventName::On_Vehicle_Changed);
}

void RoomShopPopup::UnlockBonusVehicles() {
    if (!SectionSettings::IsBonus() && !SectionSettings::IsOptimalChoice()) return;
    bool changed = false;
    for (auto& r : ShopVehicleItems) {
        ShopItem* s = r.Get();
        if (!s || s->Data.Type != ShopItemType::Vehicle || s->Data.UnlockType != ShopItemUnlockType::Bonus) continue;
        // Skipping owned rides keeps duplicates out of the list and lets this run on every
        // purchase refresh: a second pass changes nothing and returns before the save.
        if (IsOwned(s->Data.VehicleID)) continue;
        ListVehicleActives.push_back(s->Data.VehicleID);
        changed = true;
    }
    if (!changed) return;
    SectionSettings::SetListVehicleActives(ListVehicleActives);
    for (auto& r : ShopVehicleItems)
        if (ShopItem* s = r.Get()) s->UpdateUI();
}

void RoomShopPopup::RemoveAdsButtonState(bool removeAds) {
    if (eng::Button* b = _removeAdsButton.Get()) b->node()->SetActive(!removeAds);
}

void RoomShopPopup::OnClickRemoveADS() {
    if (UIController* ui = UIController::Instance) ui->PurchaseRemoveAds(nullptr);
}
