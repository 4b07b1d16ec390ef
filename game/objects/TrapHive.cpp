#include "game/objects/TrapHive.h"

GLOAM_REGISTER_COMPONENT(TrapHive)
