#pragma once
// Shares the room the win popup leaves between its cheer (with the native advert under
// it) and its buttons: a band for the celebrating character, and the medium-rectangle
// slot. Where the room is tall enough for the character over a medium rectangle of at
// least kStackedScale of its size, the band sits on top and the slot fills the rest;
// on a shorter screen the band takes the left and the slot the right, side by side.
// Laid out again whenever the popup's size changes (a resized window).
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

class WinAdvertLayout : public eng::Component {
    GLOAM_COMPONENT(WinAdvertLayout)
public:
    // In the popup's canvas units: the room runs from kRoomTop under the popup's top
    // to kRoomBottom over its bottom.
    static constexpr float kRoomTop = 860, kRoomBottom = 520, kSide = 50;
    static constexpr float kFigureWidth = 420, kFigureHeight = 380;
    static constexpr float kMRecWidth = 900, kMRecHeight = 750, kStackedScale = 0.55f;

    eng::Ref<eng::RectTransform> figureBand;
    eng::Ref<eng::RectTransform> mrecSlot;

    static void Reflect(eng::TypeBuilder<WinAdvertLayout>& t);
    void LateUpdate() override;
    // Lays the two out for the popup's size now (and their screen boxes with them).
    void Apply();
    bool Stacked() const { return stacked_; }

private:
    bool stacked_ = false;
    float width_ = -1, height_ = -1;
};
