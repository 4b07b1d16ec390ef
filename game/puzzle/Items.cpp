#include "game/puzzle/Items.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(Items)

void Items::Reflect(eng::TypeBuilder<Items>& t) { t.Field("itemsType", &Items::itemsType); }

void Items::OnCreated() {
    isActivated = true;
    if (!particle) particle = node()->GetComponentInChildren<eng::ParticleSystem>(true);
}
