#include "game/puzzle/ObjectCheck.h"

GLOAM_DEFINE_COMPONENT(ObjectCheck)
