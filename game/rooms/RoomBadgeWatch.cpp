/*
 * Counts down in unscaled time, so slowing or pausing game time does not delay it, then hands the
 * popup the current coin balance.
 */
#include "game/rooms/RoomBadgeWatch.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/meta/Wallet.h"
#include "game/rooms/RoomPopup.h"

GLOAM_DEFINE_COMPONENT(RoomBadgeWatch)

void RoomBadgeWatch::Reflect(eng::TypeBuilder<RoomBadgeWatch>& t) { t.Field("popup", &RoomBadgeWatch::popup); }

void RoomBadgeWatch::Update() {
    *wait_ -= eng::Time::unscaledDeltaTime();
    if (*wait_ > 0) return;
    *wait_ = kSeconds;
    if (RoomPopup* p = popup.Get()) p->CheckNotifitaion(Wallet::Coins());
}
