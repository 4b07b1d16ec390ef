/*
 * Registers the component; its behaviour is inline in the header.
 */
#include "game/objects/TrapNormal.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(TrapNormal)
