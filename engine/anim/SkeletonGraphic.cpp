#include "engine/anim/SkeletonGraphic.h"

#include "engine/anim/SkeletonGraphicDrawer.h"
#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(SkeletonGraphic)

void SkeletonGraphic::Awake() {
    // Clones bring their drawer along; only a fresh component needs one.
    if (!node()->GetComponent<SkeletonGraphicDrawer>()) node()->AddComponent<SkeletonGraphicDrawer>();
}

bool SkeletonGraphic::InCanvas() const { return node() && node()->GetComponentInParent<Canvas>() != nullptr; }

void SkeletonGraphic::Draw(RenderContext& ctx) {
    if (InCanvas()) return;
    SkeletonAnimation::Draw(ctx);
}

}  // namespace eng
