#include "game/objects/TrapNormal.h"

GLOAM_REGISTER_COMPONENT(TrapNormal)
