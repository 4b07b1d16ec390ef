#include "game/objects/TrapNormal2.h"

GLOAM_REGISTER_COMPONENT(TrapNormal2)
