/*
 * Registers the component and its skeleton field; pausing is inline in the header.
 */
#include "game/objects/TrapSpider.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(TrapSpider)

void TrapSpider::Reflect(eng::TypeBuilder<TrapSpider>& t) { t.Field("skeleton", &TrapSpider::skeleton); }
