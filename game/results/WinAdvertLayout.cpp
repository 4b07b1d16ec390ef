/*
 * Divides the popup's free room between the character band and the advert slot. LateUpdate
 * compares the current size with the one Apply last stored in width_ and height_, and calls Apply
 * only when they differ; Apply then picks one of two arrangements and positions both boxes through
 * Place.
 */
#include "game/results/WinAdvertLayout.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(WinAdvertLayout)

void WinAdvertLayout::Reflect(eng::TypeBuilder<WinAdvertLayout>& t) {
    t.Field("figureBand", &WinAdvertLayout::figureBand).Field("mrecSlot", &WinAdvertLayout::mrecSlot);
}

void WinAdvertLayout::LateUpdate() {
    if (auto* rt = GetComponent<eng::RectTransform>()) {
        rt->ApplyLayout();  // the canvas may have been rescaled this frame
        const eng::Vec2 size = rt->Size();
        if (size.x != width_ || size.y != height_) Apply();
    }
}

namespace {
// A box measured from the popup's top-left corner, downwards.
void Place(eng::RectTransform* r, float x, float y, float w, float h) {
    if (!r) return;
    r->anchorMin = r->anchorMax = {0, 1};
    r->pivot = {0, 1};
    r->anchoredPosition = {x, -y};
    r->sizeDelta = {std::max(0.0f, w), std::max(0.0f, h)};
    r->ApplyLayout();
}
}  // namespace

void WinAdvertLayout::Apply() {
    auto* rt = GetComponent<eng::RectTransform>();
    if (!rt) return;
    rt->ApplyLayout();
    const eng::Vec2 size = rt->Size();
    width_ = size.x;
    height_ = size.y;
    const float room = std::max(0.0f, size.y - kRoomTop - kRoomBottom);
    const float wide = std::max(0.0f, size.x - 2 * kSide);
    // Stacking starts at a popup height of about 2172.5: 860 + 520 + 380 + 412.5. At 2400 the room
    // is 1020, so the advert gets 640 and the band 380.
    stacked_ = room - kFigureHeight >= kMRecHeight * kStackedScale;
    if (stacked_) {
        // The character keeps its band; the advert gets up to its own size below it.
        const float ad = std::min(kMRecHeight, room - kFigureHeight);
        Place(figureBand.Get(), kSide, kRoomTop, wide, room - ad);
        Place(mrecSlot.Get(), kSide, kRoomTop + room - ad, wide, ad);
    } else {
        // With a width of 1080, wide is 980, the band takes 420 and the slot 560.
        const float band = std::min(kFigureWidth, wide / 2);
        Place(figureBand.Get(), kSide, kRoomTop, band, room);
        Place(mrecSlot.Get(), kSide + band, kRoomTop, wide - band, room);
    }
}
