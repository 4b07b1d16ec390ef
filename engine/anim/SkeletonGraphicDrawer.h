#pragma once
// Draws the SkeletonGraphic of its node inside a canvas, in the UI's draw order
// (parents under children, siblings in order) and faded by canvas groups like any
// picture there. SkeletonGraphic adds it by itself; nothing else needs to.
//
// Scale: one SVG unit of the art is one canvas unit, so a part drawn 112 units wide
// is 112 canvas units wide before the canvas scaler, the same as an Image of it.
#include "engine/ui/Graphic.h"

namespace eng {

class SkeletonGraphicDrawer : public Graphic {
    GLOAM_COMPONENT_DERIVED(SkeletonGraphicDrawer, Graphic)
public:
    // A skeleton in a screen is decoration: it does not catch the pointer unless asked.
    SkeletonGraphicDrawer() { raycastTarget = false; }

    void Draw(UiDrawContext& ctx) override;
};

}  // namespace eng
