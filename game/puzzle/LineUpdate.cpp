#include "game/puzzle/LineUpdate.h"

GLOAM_DEFINE_COMPONENT(LineUpdate)
