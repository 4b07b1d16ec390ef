/*
 * Registers the component, which has no fields or behaviour of its own.
 */
#include "game/puzzle/CameraFollow.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(CameraFollow)
