/*
 * Registers the component; the shock handling is inline in the header.
 */
#include "game/objects/TrapNormal2.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(TrapNormal2)
