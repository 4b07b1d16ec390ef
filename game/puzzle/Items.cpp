#include "game/puzzle/Items.h"

GLOAM_REGISTER_COMPONENT(Items)

void Items::OnCreated() {
    isActivated = true;
    if (!particle) particle = node()->GetComponentInChildren<eng::ParticleSystem>(true);
}
