#include "game/puzzle/ObjectCheck.h"

GLOAM_REGISTER_COMPONENT(ObjectCheck)
