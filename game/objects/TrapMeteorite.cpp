/*
 * Throws rocks from an update loop gated by one flag: a throw clears it and a delay of kEvery
 * seconds sets it again. Each rock is a copy of the template, tweened from pos0 to pos1 and
 * destroyed on arrival.
 */
#include "game/objects/TrapMeteorite.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/objects/Trap.h"
#include "game/objects/TrapLook.h"

GLOAM_DEFINE_COMPONENT(TrapMeteorite)

void TrapMeteorite::Reflect(eng::TypeBuilder<TrapMeteorite>& t) {
    t.Field("pos0", &TrapMeteorite::pos0).Field("pos1", &TrapMeteorite::pos1).Field("goTemp", &TrapMeteorite::goTemp);
}

void TrapMeteorite::Update() {
    eng::Node* temp = goTemp.Get();
    // The flag stays set while a condition fails, so a throw that falls due outside live play
    // happens on the first live frame.
    if (!layEggs || !temp || !TrapLook::Live() || !node()->GetScene()) return;
    layEggs = false;
    eng::Node* rock = node()->GetScene()->Instantiate(*temp, node());
    eng::Vec2 from = TrapLook::PointOf(pos0.Get(), node()->Position().xy());
    eng::Vec2 to = TrapLook::PointOf(pos1.Get(), from);
    rock->SetPosition({from.x, from.y, rock->Position().z});
    rock->SetActive(true);
    eng::Ref<eng::Node> ref(rock);
    eng::Tweens::Move(rock, {to.x, to.y, rock->Position().z}, kEvery).SetEase(eng::Ease::Flash).OnComplete([ref] {
        if (auto* r = ref.Get())
            if (auto* s = r->GetScene()) s->Destroy(r);
    });
    eng::Ref<TrapMeteorite> self(this);
    Trap::LevelDelay(kEvery, [self] {
        if (TrapMeteorite* m = self.Get()) m->layEggs = true;
    });
}
