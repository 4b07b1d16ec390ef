#include "game/objects/TrapSpring.h"

GLOAM_REGISTER_COMPONENT(TrapSpring)
