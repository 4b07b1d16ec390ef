/*
 * Registers the component and exposes its flag to reflection.
 */
#include "game/puzzle/Sensor.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(Sensor)

void Sensor::Reflect(eng::TypeBuilder<Sensor>& t) { t.Field("enable", &Sensor::enable); }
