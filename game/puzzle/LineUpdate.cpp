#include "game/puzzle/LineUpdate.h"

GLOAM_REGISTER_COMPONENT(LineUpdate)
