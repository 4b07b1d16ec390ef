#include "game/puzzle/Feature.h"

GLOAM_DEFINE_COMPONENT(Feature)
