#pragma once
// A skeleton shown in the UI (shop previews, the beat mode's singers, the hand of
// the in-level hint). The same runtime as the world skeleton, so fades, skins and
// callbacks work on both alike; under a canvas it draws with the UI (through the
// SkeletonGraphicDrawer it adds to its node), elsewhere in the world like any
// skeleton. Its data may be swapped at run time (SetSkeletonData).
#include "engine/anim/SkeletonAnimation.h"

namespace eng {

class SkeletonGraphic : public SkeletonAnimation {
    GLOAM_COMPONENT_DERIVED(SkeletonGraphic, SkeletonAnimation)
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic&) = default;

    void Awake() override;
    void Draw(RenderContext& ctx) override;

    // True when a canvas above draws it (and the world pass leaves it alone).
    bool InCanvas() const;
};

}  // namespace eng
