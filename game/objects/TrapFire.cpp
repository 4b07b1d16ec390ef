#include "game/objects/TrapFire.h"

GLOAM_REGISTER_COMPONENT(TrapFire)
