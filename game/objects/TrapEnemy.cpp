/*
 * Registers the enemy node that Deactivate switches off in the header.
 */
#include "game/objects/TrapEnemy.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(TrapEnemy)

void TrapEnemy::Reflect(eng::TypeBuilder<TrapEnemy>& t) { t.Field("enemy", &TrapEnemy::enemy); }
