/*
 * Registers the component with the engine and adds no behaviour here.
 */
#include "game/puzzle/IgnoreCollision.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(IgnoreCollision)
