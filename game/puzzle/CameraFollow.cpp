#include "game/puzzle/CameraFollow.h"

GLOAM_DEFINE_COMPONENT(CameraFollow)
