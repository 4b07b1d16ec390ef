/*
 * Registers the component with the engine; it has no fields to reflect.
 */
#include "game/rooms/RoomController.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(RoomController)
