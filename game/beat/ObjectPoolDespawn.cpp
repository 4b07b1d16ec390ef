/*
 * Waits timeToDespawn seconds after each enabling, then returns its own node to the beat
 * controller's pool.
 */
#include "game/beat/ObjectPoolDespawn.h"

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "game/beat/GameController.h"
#include "game/beat/ObjectPoolManager.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(ObjectPoolDespawn, "VamboMusicBeat.ObjectPoolDespawn")

void ObjectPoolDespawn::Reflect(eng::TypeBuilder<ObjectPoolDespawn>& t) {
    t.Field("timeToDespawn", &ObjectPoolDespawn::timeToDespawn);
}

void ObjectPoolDespawn::OnEnable() { StartRoutine(Later()); }

eng::Routine ObjectPoolDespawn::Later() {
    co_await eng::WaitForSeconds(timeToDespawn);
    // Looked up after the wait, since the controller may have gone meanwhile; the object is then
    // left as it is.
    GameController* gc = GameController::Instance;
    if (ObjectPoolManager* pool = gc ? gc->PoolManager.Get() : nullptr) pool->Despawn(node());
}

}  // namespace VamboMusicBeat
