/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "game/puzzle/ObjectCheck.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(ObjectCheck)
