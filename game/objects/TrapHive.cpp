/*
 * Registers the two nodes that Start and ActiveTrap swap between.
 */
#include "game/objects/TrapHive.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(TrapHive)

void TrapHive::Reflect(eng::TypeBuilder<TrapHive>& t) { t.Field("be", &TrapHive::be).Field("active", &TrapHive::active); }
