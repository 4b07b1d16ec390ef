#include "game/puzzle/Feature.h"

GLOAM_REGISTER_COMPONENT(Feature)
