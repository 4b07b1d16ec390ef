#include "game/puzzle/Trap.h"

GLOAM_DEFINE_COMPONENT(Trap)
