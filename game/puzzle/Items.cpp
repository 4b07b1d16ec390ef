#include "game/puzzle/Items.h"

GLOAM_DEFINE_COMPONENT(Items)

void Items::OnCreated() {
    isActivated = true;
    if (!particle) particle = node()->GetComponentInChildren<eng::ParticleSystem>(true);
}
