#include "engine/anim/SkeletonGraphic.h"

namespace eng {

GLOAM_REGISTER_COMPONENT(SkeletonGraphic)

}  // namespace eng
