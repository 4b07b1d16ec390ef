/*
 * Keeps a preview skeleton in step with the equipped vehicle. Refresh does the drawing: it takes
 * the ride's data from RoomShopPopup and the skin from SectionSettings. It runs on Start, on each
 * enable and on On_Vehicle_Changed, while the pet and ball events are received and ignored.
 */
#include "game/rooms/ShopEventListener.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/TypeBuilder.h"
#include "game/meta/EventDispacher.h"
#include "game/meta/EventName.h"
#include "game/meta/SectionSettings.h"
#include "game/rooms/RoomShopPopup.h"

GLOAM_DEFINE_COMPONENT(ShopEventListener)

void ShopEventListener::Reflect(eng::TypeBuilder<ShopEventListener>& t) {
    t.Field("_dataType", &ShopEventListener::_dataType)
        .Field("_isUIPreview", &ShopEventListener::_isUIPreview)
        .Field("_skeletonGraphic", &ShopEventListener::_skeletonGraphic)
        .Field("_currentPetObj", &ShopEventListener::_currentPetObj);
}

void ShopEventListener::Start() {
    EventDispacher::AddListener(EventName::On_Pet_Changed, this, &ShopEventListener::OnOtherChanged);
    EventDispacher::AddListener(EventName::On_Ball_Changed, this, &ShopEventListener::OnOtherChanged);
    EventDispacher::AddListener(EventName::On_Vehicle_Changed, this, &ShopEventListener::OnVehicleChanged);
    *listening_ = true;
    Refresh();
}

// No event for a skin change is listened to here, so a skin equipped while the preview was hidden
// is picked up when it is enabled again.
void ShopEventListener::OnEnable() { Refresh(); }

void ShopEventListener::OnDestroy() {
    // An object destroyed before its Start has registered nothing, so there is nothing to remove.
    if (!*listening_) return;
    EventDispacher::RemoveListener(EventName::On_Pet_Changed, this, &ShopEventListener::OnOtherChanged);
    EventDispacher::RemoveListener(EventName::On_Ball_Changed, this, &ShopEventListener::OnOtherChanged);
    EventDispacher::RemoveListener(EventName::On_Vehicle_Changed, this, &ShopEventListener::OnVehicleChanged);
    *listening_ = false;
}

void ShopEventListener::Refresh() {
    if (_dataType != ShopItemType::Vehicle || !_isUIPreview) return;
    RoomShopPopup* shop = RoomShopPopup::Instance;
    const ShopData* d = shop ? shop->CurrentVehicleData() : nullptr;
    eng::SkeletonGraphic* g = _skeletonGraphic.Get();
    // With no shop, no equipped ride or no skeleton, the preview keeps what it last showed.
    if (!d || !g) return;
    // Skin names count from 1 and the stored value from 0: a stored 0 gives "char-1", a stored 2
    // gives "char-3".
    g->SetSkin("char-" + std::to_string(static_cast<int>(SectionSettings::CurrentSkinActive()) + 1));
    g->SetAnimation(0, d->IdleAnim, true);
}
