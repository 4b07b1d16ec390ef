#include "game/puzzle/CameraFollow.h"

GLOAM_REGISTER_COMPONENT(CameraFollow)
