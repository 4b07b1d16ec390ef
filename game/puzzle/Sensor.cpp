#include "game/puzzle/Sensor.h"

GLOAM_DEFINE_COMPONENT(Sensor)
