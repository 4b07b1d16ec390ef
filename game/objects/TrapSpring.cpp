/*
 * Registers the component; the catch animation is inline in the header.
 */
#include "game/objects/TrapSpring.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(TrapSpring)
