#include "game/objects/TrapSpider.h"

GLOAM_REGISTER_COMPONENT(TrapSpider)
