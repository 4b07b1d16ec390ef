/*
 * Registers the component and exposes its player reference as a reflected field.
 */
#include "game/puzzle/HandlerTab.h"

#include "engine/core/TypeBuilder.h"
#include "game/puzzle/PlayerController.h"

GLOAM_DEFINE_COMPONENT(HandlerTab)

void HandlerTab::Reflect(eng::TypeBuilder<HandlerTab>& t) {
t.Field("player", &HandlerTab::player);
}
