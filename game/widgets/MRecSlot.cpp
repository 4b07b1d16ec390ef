#include "game/widgets/MRecSlot.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdsManager.h"

GLOAM_DEFINE_COMPONENT(MRecSlot)

void MRecSlot::Reflect(eng::TypeBuilder<MRecSlot>&) {}

void MRecSlot::OnEnable() {
    current_ = this;
    Tell();
}

// Every frame: a resized window or a moved layout moves the slot, and the advert with it
// (the network ignores a place it already has).
void MRecSlot::LateUpdate() {
    if (current_ != this) return;
    Tell();
}

void MRecSlot::Tell() {
    auto* rt = GetComponent<eng::RectTransform>();
    TALMIRO::AdsManager* ads = TALMIRO::AdsManager::Existing();
    if (!rt || !ads) return;
    const eng::Rect box = rt->ScreenBounds();
    ads->PlaceMRecAd(&box);
}

void MRecSlot::Release() {
    if (current_ != this) return;
    current_ = nullptr;
    if (TALMIRO::AdsManager* ads = TALMIRO::AdsManager::Existing()) ads->PlaceMRecAd(nullptr);
}

void MRecSlot::OnDisable() { Release(); }

void MRecSlot::OnDestroy() { Release(); }
