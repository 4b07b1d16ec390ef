#include "game/objects/TrapEnemy.h"

GLOAM_REGISTER_COMPONENT(TrapEnemy)
