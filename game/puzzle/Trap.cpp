/*
 * Registers the trap component and exposes its kind and ignoreInpact to reflection.
 */
#include "game/puzzle/Trap.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(Trap)

void Trap::Reflect(eng::TypeBuilder<Trap>& t) {
    t.Field("trapType", &Trap::trapType).Field("ignoreInpact", &Trap::ignoreInpact);
}
