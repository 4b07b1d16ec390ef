#include "game/objects/TrapBoxing.h"

GLOAM_REGISTER_COMPONENT(TrapBoxing)
