/*
 * Registers the container node that Deactivate fades out in the header.
 */
#include "game/objects/TrapBoxing.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(TrapBoxing)

void TrapBoxing::Reflect(eng::TypeBuilder<TrapBoxing>& t) { t.Field("container", &TrapBoxing::container); }
