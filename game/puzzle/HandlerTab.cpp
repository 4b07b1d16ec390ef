#include "game/puzzle/HandlerTab.h"

#include "game/puzzle/PlayerController.h"

GLOAM_REGISTER_COMPONENT(HandlerTab)

void HandlerTab::Reflect(eng::TypeBuilder<HandlerTab>& t) {
t.Field("player", &HandlerTab::player);
}
