#include "game/puzzle/IgnoreCollision.h"

GLOAM_DEFINE_COMPONENT(IgnoreCollision)
