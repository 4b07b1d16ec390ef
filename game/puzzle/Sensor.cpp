#include "game/puzzle/Sensor.h"

GLOAM_REGISTER_COMPONENT(Sensor)
