/*
 * Each LateUpdate turns the banner's height in pixels into the parent's units and lifts the rect's
 * lower offset by it.
 */
#include "game/widgets/BannerInset.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdsManager.h"

GLOAM_DEFINE_COMPONENT(BannerInset)

void BannerInset::Reflect(eng::TypeBuilder<BannerInset>&) {}

void BannerInset::LateUpdate() {
    auto* rt = GetComponent<eng::RectTransform>();
    eng::Node* parent = node()->Parent();
    if (!rt || !parent) return;
    TALMIRO::AdsManager* ads = TALMIRO::AdsManager::Existing();
    const float px = ads ? ads->BannerTopPixels() : 0.0f;
    float inset = 0;
    // Subtracting the transformed origin leaves the scale alone: 100 pixels under a parent scaled
    // by 2 give 50 units.
    if (px > 0) inset = parent->InverseTransformPoint(eng::Vec2{0, px}).y - parent->InverseTransformPoint(eng::Vec2{}).y;
    // Written this way round so that NaN also becomes 0.
    if (!(inset > 0)) inset = 0;
    *inset_ = inset;
    eng::Vec2 lo = rt->offsetMin();
    if (lo.y != inset) rt->SetOffsetMin({lo.x, inset});
}
