#include "game/objects/BirdLayEggs.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Scene.h"
#include "game/objects/Trap.h"
#include "game/objects/TrapEggs.h"
#include "game/objects/TrapLook.h"

GLOAM_DEFINE_COMPONENT(BirdLayEggs)

void BirdLayEggs::Reflect(eng::TypeBuilder<BirdLayEggs>& t) {
    t.Field("pos0", &BirdLayEggs::pos0).Field("goTemp", &BirdLayEggs::goTemp);
}

void BirdLayEggs::Update() {
    if (!layEggs || !TrapLook::Live()) return;
    eng::Node* temp = goTemp.Get();
    if (!temp || !node()->GetScene()) return;
    layEggs = false;
    eng::Node* egg = node()->GetScene()->Instantiate(*temp, node());
    eng::Vec2 at = TrapLook::PointOf(pos0.Get(), node()->Position().xy());
    egg->SetPosition({at.x, at.y, egg->Position().z});
    egg->SetActive(true);
    if (auto* e = egg->GetComponent<TrapEggs>()) e->StartFall();
    // Re-armed whatever happens meanwhile; the next egg simply waits while play is
    // held (a revive offer, the end of the level).
    eng::Ref<BirdLayEggs> self(this);
    Trap::LevelDelay(kEvery, [self] {
        if (BirdLayEggs* b = self.Get()) b->layEggs = true;
    });
}
