/*
 * Registers the component and makes its two references settable as data.
 */
#include "game/puzzle/LineUpdate.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(LineUpdate)

void LineUpdate::Reflect(eng::TypeBuilder<LineUpdate>& t) { t.Field("dot", &LineUpdate::dot).Field("target", &LineUpdate::target); }
