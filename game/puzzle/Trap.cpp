#include "game/puzzle/Trap.h"

GLOAM_REGISTER_COMPONENT(Trap)
