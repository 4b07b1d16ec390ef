#pragma once
// A skeleton shown in the UI (shop previews, the beat mode's singers). The same
// runtime as the world skeleton; it differs in where it draws, which the UI
// toolkit decides once it exists, and in swapping its data at run time.
#include "engine/anim/SkeletonAnimation.h"

namespace eng {

class SkeletonGraphic : public SkeletonAnimation {
    GLOAM_COMPONENT_DERIVED(SkeletonGraphic, SkeletonAnimation)
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic&) = default;

protected:
    bool ScreenSpace() const override { return true; }
};

}  // namespace eng
