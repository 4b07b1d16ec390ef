#include "game/objects/TrapDracula.h"

#include "engine/core/TypeBuilder.h"

#include "engine/tween/Tweens.h"
#include "game/objects/TrapLook.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"

GLOAM_DEFINE_COMPONENT(TrapDracula)

void TrapDracula::Reflect(eng::TypeBuilder<TrapDracula>& t) { t.Field("speed", &TrapDracula::speed); }

void TrapDracula::FixedUpdate() {
    Level* lv = TrapLook::CurrentLevel();
    if (active || !lv || !lv->IsMoving) return;
    active = true;
    Chase();
}

void TrapDracula::Chase() {
    PlayerController* p = TrapLook::Player();
    if (!p || !TrapLook::Live()) return;
    eng::Vec2 body = p->GetBodyPos();
    eng::Vec3 at = node()->Position();
    // A still or zero speed, or a visitor already there, still takes a frame per move,
    // so it never spins in place within one frame.
    float seconds = speed > 1e-4f ? eng::Vec2::Distance(at.xy(), body) / speed : 1.0f;
    if (seconds < 1.0f / 60) seconds = 1.0f / 60;
    eng::Ref<TrapDracula> self(this);
    eng::Tweens::Move(node(), {body.x, body.y, at.z}, seconds).SetEase(eng::Ease::Flash).OnComplete([self] {
        if (TrapDracula* d = self.Get()) d->Chase();
    });
}
