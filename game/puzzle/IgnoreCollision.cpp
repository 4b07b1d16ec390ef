#include "game/puzzle/IgnoreCollision.h"

GLOAM_REGISTER_COMPONENT(IgnoreCollision)
