/*
 * Registers the fire node that Deactivate hides in the header.
 */
#include "game/objects/TrapFire.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(TrapFire)

void TrapFire::Reflect(eng::TypeBuilder<TrapFire>& t) { t.Field("fire", &TrapFire::fire); }
