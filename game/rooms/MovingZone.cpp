/*
 * Defines a marker component that has no fields or behaviour.
 */
#include "game/rooms/MovingZone.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(MovingZone)
